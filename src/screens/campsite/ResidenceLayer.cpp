/*
 * Shows the residents and the residence's level, and lets the party sleep for a chosen number of
 * hours. Sleep runs in two stages: `fallAsleep` checks the needs and puts up a cover, and `wakeUp`
 * lets the time pass once the cover has gone. The game is saved on opening, after an upgrade and
 * on closing.
 */
#include "screens/campsite/ResidenceLayer.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Actions.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/campsite/RestInfo.h"
#include "screens/common/ZOrder.h"
#include "screens/crafting/CraftingLooks.h"
#include "screens/crafting/UpGradeLayer.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr double kCoverSeconds = 2;
// Longer than the cover stays: in 2 of 3.5 seconds the hand turns about 206 degrees.
constexpr double kHandTurnSeconds = 3.5;

std::string_view describe(SleepRefusal refusal) {
    switch (refusal) {
    case SleepRefusal::hungry:
        return TEXTS::residence_can_not_sleep_food;
    case SleepRefusal::thirsty:
        return TEXTS::residence_can_not_sleep_water;
    case SleepRefusal::hungryAndThirsty:
        // Leaves the switch for the return below, so that the function has a return value on every
        // path.
        break;
    }
    return TEXTS::residence_can_not_sleep_water_food;
}

} // namespace

ResidenceLayer::ResidenceLayer(Stage& stage, Context& context) : Screen(stage, context, "csd/Residence.csb") {
    // Also fills the time text, which would otherwise keep what the layout holds until a button is
    // pressed.
    setHours(kLeastSleepHours);
    showPeople();
    showLevelAndSave();

    onClick("minusBtn", [this] { setHours(hours_ - 1); });
    onClick("addBtn", [this] { setHours(hours_ + 1); });
    onClick("sleepBtn", [this] { fallAsleep(); });
    onClick("upgrade", [this, &context] {
        UpGradeLayer::offer(*this, context, Building::residence, [this] { showLevelAndSave(); });
    });
    onClick("closeBtn", [this] {
        game().save();
        close();
    });
}

void ResidenceLayer::setHours(int hours) {
    // At either end the buttons have no effect: one less than the least is clamped back to the
    // least.
    hours_ = std::clamp(hours, kLeastSleepHours, kMostSleepHours);
    setText("timeText", formatText("%d%s", hours_, TEXTS::hour));
}

void ResidenceLayer::showPeople() {
    const GameData& data = game().data();
    setText("allPeople", formatText(TEXTS::residence_all_people, game().campsite().getAllPeople()));
    setText("workPeople", formatText(TEXTS::residence_work_people, data.workPeople));
    setText("idlePeople", formatText(TEXTS::residence_idle_people, data.idlePeople));
    setText("goOutPeople", formatText(TEXTS::residence_goOut_people, data.goOutPeople));
    setText("tiredPeople", formatText(TEXTS::dis_tried_people, peopleIn(data.tiredPeople)));
    setText("injuredPeople", formatText(TEXTS::dis_injure_people, peopleIn(data.injuredPeople)));
}

// Serves both the opening and the upgrade callback, so a new level is saved as soon as it is
// shown. A level without a population limit shows 0.
void ResidenceLayer::showLevelAndSave() {
    const BuildingRow& level = game().campsite().rowOf(Building::residence);
    widget<Sprite>("levelIcon").setFrame(buildingPicture(Building::residence, level.building_lv));
    setText("levelName", buildingName(Building::residence, level.building_lv));
    setText("population_max", formatText(TEXTS::residence_population_Limit, level.max_pop.value_or(0)));
    game().save();
}

void ResidenceLayer::fallAsleep() {
    // Asked before the cover appears, so a refusal costs no time and changes nothing on screen but
    // the prompt.
    if (const auto refusal = whyNoSleep(game())) {
        showPrompt(describe(*refusal));
        return;
    }
    // A fresh clone for each sleep, removed again below. It lies at the top while the delay runs.
    Node& cover = adopt(layout().clone("sleepCover")).setZ(kTopZ);
    cover.find("hand").run(act::forever(act::rotateBy(kHandTurnSeconds, 360)));
    after(kCoverSeconds, [this, &cover] {
        cover.remove();
        wakeUp();
    });
}

void ResidenceLayer::wakeUp() {
    // The clock moves only here, not while the cover is up.
    const Rest rest = sleepFor(game(), hours_);
    // Sleeping can bring tired and injured people back to the idle ones, so the figures are read
    // again.
    showPeople();
    // The tide's fight takes over at the next frame; the panel would only flash up.
    if (!rest.startedTide) {
        add<RestInfo>(context(), rest);
    }
}

} // namespace tolvane
