#pragma once

#include "engine/scene/Node.h"
#include "rules/messages/UIMessage.h"

namespace tolvane {

struct Context;

/// Lets a node hold one detail pop-up at a time, pending or shown, in its child "showDetailNode".
class DetailHost : public UIReceiver {
public:
    DetailHost(Context& context, Node& node) : context_(context), node_(node) {}

    /// Shows the pop-up once a touch has lasted long enough to be a hold, and then calls back.
    void showDetail(const ItemStack& record, std::function<void()> callback);
    /// Cancels a pending pop-up, or closes a shown one.
    void stopShowDetail();

    /// Answers the two messages of those names.
    void handleMessage(const UITelegram& telegram) override;

private:
    Context& context_;
    Node& node_;
};

} // namespace tolvane
