/*
 * Lists the running expeditions and leads to the screens that start and settle them. New ones
 * arrive through the callback given to `DispatchDepart` and get a row like those present at
 * opening. Rows are filled once, so their remaining time doesn't move while the list is open.
 */
#include "screens/campsite/DispatchLayer.h"

#include "engine/graphics/Label.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/campsite/DispatchDepart.h"
#include "screens/campsite/DispatchEnd.h"

namespace tolvane {

DispatchLayer::DispatchLayer(Stage& stage, Context& context)
    : Screen(stage, context, "csd/dispatch.csb"), list_(widget<ListView>("dispatchView")) {
    onClick("closeBtn", [this] { close(); });
    onClick("dispatch", [this] { setUpExpedition(); });
    for (const ExpeditionRecord& expedition : game().campsite().getDispatchData()) {
        addRow(expedition);
    }
}

void DispatchLayer::setUpExpedition() {
    // Checked here because `DispatchDepart` selects its first mission on opening and can't do
    // without one.
    if (game().campsite().getSelectDispatchData().empty()) {
        showPrompt(TEXTS::dis_not_test_can_dispatch);
    } else {
        add<DispatchDepart>(context(), [this](const ExpeditionRecord& expedition) { addRow(expedition); });
    }
}

void DispatchLayer::addRow(const ExpeditionRecord& expedition) {
    Node& row = list_.addRow(layout().clone("itemPanel"));
    const auto show = [&row](const char* name, std::string text) { row.find<Label>(name).setText(std::move(text)); };
    const int minutes = minutesLeft(game(), expedition);
    const int minutesPerHour = game().clock().getPreHourSecondNum();
    // With 60 minutes to the hour, 135 minutes are shown as 2 and 15.
    show("remainTime", formatText(TEXTS::dis_remainTime, minutes / minutesPerHour, minutes % minutesPerHour));
    show("population", formatText(TEXTS::dis_people, expedition.people));
    show("food", formatText(TEXTS::dis_food, expedition.food));
    show("water", formatText(TEXTS::dis_water, expedition.water));
    show("weapon", formatText(TEXTS::dis_weapon, expedition.weapon));
    show("rish", formatText(TEXTS::dis_rate, expedition.successRate));
    show("location", expedition.name);

    row.find("underWay").setVisible(minutes > 0);
    // Relies on `minutesLeft` stopping at 0: below that, neither of the two parts would be
    // visible. The handler copies the expedition, because it runs long after the reference passed
    // in may have gone.
    row.find("settlement").setVisible(minutes == 0).onTap([this, &row, expedition] {
        list_.removeRow(row);
        // The row is already gone by then, so only the empty notice is left to update.
        add<DispatchEnd>(context(), expedition, [this] { showWhetherEmpty(); });
    });
    showWhetherEmpty();
}

// Goes by the game's records, not by the rows on screen.
void DispatchLayer::showWhetherEmpty() {
    widget("emptyList").setVisible(game().campsite().getDispatchData().empty());
}

} // namespace tolvane
