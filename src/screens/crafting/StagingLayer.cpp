/*
 * Holds stacks from the pack in a staging store until they are committed for points or given back
 * on closing. A tap in the pack grid arrives as putIn, and the base class refreshes after it;
 * commit is reached from a button instead, so it has to refresh for itself.
 */
#include "screens/crafting/StagingLayer.h"

#include "engine/graphics/Progress.h"
#include "rules/Game.h"
#include "rules/Texts.h"

namespace tolvane {

StagingLayer::StagingLayer(Stage& stage, Context& context, const std::string& layoutFile, Staging::Target target,
                           std::function<void()> onClosed)
    : TransferLayer(stage, context, layoutFile), staging_(context.game, target) {
    onClick("storage", [this] { commit(); });
    onTap("closeBtn", [this, onClosed = std::move(onClosed)] {
        staging_.giveBack();
        onClosed();
        close();
    });
}

void StagingLayer::showPoints(std::string_view text, std::string_view bar, int points, int cap) {
    setText(text, formatText("%d/%d", points, cap));
    // 100.0 keeps the division from being cut to whole numbers: 1 of 3 gives 33.3 and 30 of 120
    // gives 25.
    widget<ProgressBar>(bar).setPercent(100.0 * points / cap);
}

void StagingLayer::putIn(const ItemStack& stack) {
    if (staging_.accepts(stack)) {
        staging_.stage(stack);
    } else {
        showPrompt(TEXTS::make_submitFail);
    }
}

void StagingLayer::commit() {
    for (const LostVessel& lost : staging_.commit()) {
        showPrompt(lost.describe(game().tables()));
    }
    refresh();
}

} // namespace tolvane
