/*
 * Feeds slot touches to the gesture and addresses the resulting itemOperation to the name the
 * panel itself is registered under, so that a subclass answers it in handleMessage.
 */
#include "screens/inventory/SlotPanel.h"

#include "rules/Game.h"
#include "screens/common/Context.h"

namespace tolvane {

SlotPanel::SlotPanel(Context& context, Node& root, std::string_view name, OperationHandler onOperation)
    : game_(context.game),
      root_(root),
      name_(name),
      onOperation_(std::move(onOperation)),
      gesture_(context, receivers::BackpackUICtr) {
    game_.uiRegistry().registerEntity(*this, name, root.lifeline());
}

void SlotPanel::slotTouched(const Node& slot, const std::optional<ItemStack>& record, std::size_t index,
                            const Touch& touch) {
    // Capturing by reference is enough, since touched runs the action before it returns and does
    // not keep it.
    gesture_.touched(touch, record, [&] {
        game_.ui().dispatchMessage(name_, func::itemOperation{slot.screenRect(), onOperation_, index});
    });
}

} // namespace tolvane
