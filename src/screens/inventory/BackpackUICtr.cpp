/*
 * Builds the backpack's panels over one root and enters itself and the picker in the UI registry,
 * tied to the root's lifeline. The rearrange button changes the pack's data first and then sends
 * the message that has the pack panel show the new order.
 */
#include "screens/inventory/BackpackUICtr.h"

#include "rules/Game.h"
#include "screens/common/Context.h"

namespace tolvane {

BackpackUICtr::BackpackUICtr(Context& context, Node& root, const SlotPanel::OperationHandler& onOperation)
    : DetailHost(context, root),
      properties_(context.game, root),
      roles_(context, root, onOperation),
      pack_(context, root, onOperation),
      belt_(context, root, onOperation),
      picker_(context, root) {
    Game& game = context.game;
    game.uiRegistry().registerEntity(*this, receivers::BackpackUICtr, root.lifeline());
    game.uiRegistry().registerEntity(picker_, receivers::PackSelectUICtr, root.lifeline());
    root.find("reArrangeBtn").onTap([&game] {
        game.pack().reArrangeData();
        game.ui().dispatchMessage(receivers::PackUICtr, func::updateItem{});
    });
}

} // namespace tolvane
