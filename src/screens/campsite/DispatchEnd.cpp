/*
 * Works out the result of an expedition once, on opening, and shows it. The game takes it over
 * only when the player presses ok; the close button leaves without settling.
 */
#include "screens/campsite/DispatchEnd.h"

#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/camp/Expeditions.h"
#include "screens/campsite/Rewards.h"

namespace tolvane {

DispatchEnd::DispatchEnd(Stage& stage, Context& context, const ExpeditionRecord& expedition,
                         std::function<void()> onSettled)
    : Screen(stage, context, "csd/dispatchEnd.csb") {
    const DespatchRow& mission = game().tables().GDespatchData.at(expedition.id);
    const Settlement settlement = reckon(game(), expedition);

    widget<Sprite>("picture").setFrame(mission.star_png);
    setText("location", expedition.name);
    widget(settlement.isSuccess ? "success" : "failure").setVisible(true);
    // The same head count is reported either way, as tired after a success and as injured after a
    // failure.
    setText("people",
            formatText(settlement.isSuccess ? TEXTS::dis_tried_people : TEXTS::dis_injure_people, expedition.people));
    setText("food", formatText(TEXTS::dis_food, settlement.eaten.food));
    setText("water", formatText(TEXTS::dis_water, settlement.eaten.water));
    showRewards(layout(), "icon", game().tables(), mission);

    onClick("closeBtn", [this] { close(); });
    // Keeps its own copy of the settlement, so what is settled is exactly what was shown.
    onClick("ok", [this, settlement, onSettled = std::move(onSettled)] {
        // On a refusal the screen stays open, and another press tries the same settlement again.
        if (!settle(game(), settlement)) {
            showPrompt(TEXTS::dis_warehouse_is_ful);
            return;
        }
        onSettled();
        close();
    });
}

} // namespace tolvane
