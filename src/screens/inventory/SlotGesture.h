#pragma once

#include "engine/scene/Node.h"
#include "rules/messages/UIMessage.h"

namespace tolvane {

struct Context;

/// Tells a tap on an item's cell, which runs the cell's action, from a hold, which shows the item's detail pop-up.
/// One gesture serves all the cells of a panel.
class SlotGesture {
public:
    /// The pop-up opens in the node that `host` gives when it is needed.
    SlotGesture(Context& context, std::function<Node&()> host);
    /// The pop-up is asked of the UI receiver with this name, one of `receivers`.
    SlotGesture(Context& context, std::string_view host);

    /// To be called for every phase of a touch on a cell. A cell without a record ignores them all.
    void touched(const Touch& touch, const std::optional<ItemStack>& record, const std::function<void()>& action);

private:
    std::function<void(UIMessage)> tellHost_;
    /// Whether the pop-up that this touch asked for is up. A pending pop-up shares it, as it may outlive the gesture.
    std::shared_ptr<bool> showDetailFlag_ = std::make_shared<bool>(false);
};

} // namespace tolvane
