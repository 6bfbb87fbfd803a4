/*
 * Turns the phases of a touch into requests to a detail host and, if the touch ends with no pop-up
 * showing, into the cell's action. The start lowers a shared flag and asks for the pop-up; the
 * callback sent along raises the flag. The two constructors differ only in how a request reaches
 * its host.
 */
#include "screens/inventory/SlotGesture.h"

#include "rules/Game.h"
#include "screens/common/Context.h"
#include "screens/inventory/DetailHost.h"

namespace tolvane {
namespace {

/// A finger that strays further than this is dragging, not holding.
constexpr double kHoldDistanceSquared = 500;

} // namespace

SlotGesture::SlotGesture(Context& context, std::function<Node&()> host)
    : tellHost_([&context, host = std::move(host)](UIMessage message) {
          DetailHost{context, host()}.handleMessage({.msg = std::move(message)});
      }) {}

SlotGesture::SlotGesture(Context& context, std::string_view host)
    : tellHost_([&context, host](UIMessage message) { context.game.ui().dispatchMessage(host, std::move(message)); }) {}

void SlotGesture::touched(const Touch& touch, const std::optional<ItemStack>& record,
                          const std::function<void()>& action) {
    if (!record) {
        return;
    }
    if (touch.phase == Touch::Phase::began) {
        *showDetailFlag_ = false;
        // The flag is lowered before this call, so a callback made during it is not undone.
        tellHost_(func::showDetail{*record, [flag = showDetailFlag_] { *flag = true; }});
    } else if (touch.phase == Touch::Phase::moved &&
               (touch.position - touch.start).lengthSquared() > kHoldDistanceSquared) {
        *showDetailFlag_ = false;
        // An offset of (20, 10) gives exactly 500 and still counts as holding; (20, 11) gives 521
        // and withdraws the request.
        tellHost_(func::stopShowDetail{});
    } else if (touch.phase == Touch::Phase::ended && !*showDetailFlag_) {
        // The gesture must survive the action, because tellHost_ is used right after it.
        action();
        tellHost_(func::stopShowDetail{});
    }
}

} // namespace tolvane
