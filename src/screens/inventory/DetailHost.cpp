/*
 * Delays the detail pop-up with a timer on a named holder node, so that removing this one child
 * either cancels the wait or closes the pop-up.
 */
#include "screens/inventory/DetailHost.h"

#include "screens/common/ZOrder.h"
#include "screens/inventory/ItemInfoLayer.h"

namespace tolvane {
namespace {

constexpr double kHoldSeconds = 0.3;
constexpr const char* kHolderName = "showDetailNode";

} // namespace

void DetailHost::showDetail(const ItemStack& record, std::function<void()> callback) {
    stopShowDetail();
    // The holder sits at the screen's origin, whatever the place of `node_`, because the pop-up is
    // laid out in screen coordinates.
    Node& holder = node_.addAt<Node>(kTopZ).setName(kHolderName).setPosition(node_.fromScreen({}));
    holder.after(kHoldSeconds, [&holder, &context = context_, record, callback = std::move(callback)] {
        holder.add<ItemInfoLayer>(context, record);
        callback();
    });
}

void DetailHost::stopShowDetail() {
    node_.removeChild(kHolderName);
}

void DetailHost::handleMessage(const UITelegram& telegram) {
    if (const auto* show = telegram.as<func::showDetail>()) {
        showDetail(show->data, show->callback);
    } else if (telegram.as<func::stopShowDetail>()) {
        stopShowDetail();
    }
}

} // namespace tolvane
