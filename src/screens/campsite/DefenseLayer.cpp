/*
 * Shows the defence post and opens the dialogs that change it: upgrade, weapon storage and the
 * choice of defenders. Each of them gets a callback that ends in `refresh`, which reads the whole
 * post anew from the game, so the screen keeps no figures of its own.
 */
#include "screens/campsite/DefenseLayer.h"

#include "engine/graphics/Progress.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/camp/Defenders.h"
#include "rules/camp/Staging.h"
#include "screens/common/DigitStrips.h"
#include "screens/common/ItemSlideSelectCtp.h"
#include "screens/crafting/CraftingLooks.h"
#include "screens/crafting/UpGradeLayer.h"
#include "screens/crafting/WeaStorageLayer.h"

namespace tolvane {

DefenseLayer::DefenseLayer(Stage& stage, Context& context) : Screen(stage, context, "csd/defenseTower.csb") {
    refresh();
    onClick("closeBtn", [this] { close(); });
    // The callback runs after this constructor has returned, so it captures `this` and the
    // context, not local values.
    onClick("upgrade",
            [this, &context] { UpGradeLayer::offer(*this, context, Building::defense, [this] { refresh(); }); });
    onClick("adjust_p", [this] { pickDefenders(); });
    onClick("adjust_w", [this, &context] { add<WeaStorageLayer>(context, [this] { refresh(); }); });
}

void DefenseLayer::refresh() {
    const auto showGauge = [this](const char* bar, const char* figure, int value, int cap) {
        // The 100.0 keeps the division from dropping fractions: 3 of 8 gives 37.5 percent.
        widget<Progress>(bar).setPercent(100.0 * value / cap);
        setText(figure, formatText("%d/%d", value, cap));
    };
    // Read afresh at each call, because an upgrade can change the level and with it the limits and
    // the picture.
    const DefenseRecord& post = game().campsite().getDefenseData();
    showGauge("peopleBar", "populationNum", post.peopleValue, defenderCap(game()));
    showGauge("weaponBar", "weaponNum", post.weaponValue, weaponCap(game()));
    setText("populationText", formatText(TEXTS::dis_people, post.peopleValue));
    setText("weaponText", formatText(TEXTS::dis_weapon, post.weaponValue));
    showTally("node1", post.peopleValue);
    showTally("node2", post.peopleValue);
    widget("noThrowers").setVisible(!hasThrowingTower(game()));
    showTally("node3", post.weaponValue);
    widget<Sprite>("iconShow").setFrame(buildingPicture(Building::defense, post.level));
    setText("levelName", buildingName(Building::defense, post.level));
}

// The layout only has a marker for the place. The first call puts a digit label beside it, under
// the marker's parent; later calls find that label by name and change its text, so refreshing
// doesn't pile up labels.
void DefenseLayer::showTally(const std::string& place, int count) {
    const Node& marker = widget(place);
    Node& group = *marker.parent();
    // The suffix keeps the label's name apart from the marker's: "node1" gets "node1Num".
    const std::string name = place + "Num";
    if (group.child(name) == nullptr) {
        group.add<DigitLabel>(kDefenceDigits).setName(name).setAnchor({0, 0.5}).setPosition(marker.position());
    }
    group.find<DigitLabel>(name).setText(formatText("/%d", count));
}

void DefenseLayer::pickDefenders() {
    // The choice is bounded by the idle people at the time of opening. Nothing is posted until the
    // callback brings the count.
    add<ItemSlideSelectCtp>(context(), 0, game().data().idlePeople, [this](int count) {
        postDefenders(game(), count);
        refresh();
    });
}

} // namespace tolvane
