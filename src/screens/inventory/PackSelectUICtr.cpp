/*
 * Both ways in open the same picker, and its confirmed number returns to the caller with the
 * stack.
 */
#include "screens/inventory/PackSelectUICtr.h"

#include "rules/Game.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/QuantityPicker.h"

namespace tolvane {

void PackSelectUICtr::show(Callback callback, std::size_t packIndex) {
    // `at` throws for a position beyond the pack's end.
    showforWarehours(std::move(callback), context_.game.pack().getData().at(packIndex));
}

void PackSelectUICtr::showforWarehours(Callback callback, const ItemStack& record) {
    // The captured copy does not change while the picker is open.
    const auto onConfirm = [callback = std::move(callback), record](int num) { callback({record, num}); };
    node_.parent()->addAt<QuantityPicker>(kTopZ, context_, record, onConfirm);
}

} // namespace tolvane
