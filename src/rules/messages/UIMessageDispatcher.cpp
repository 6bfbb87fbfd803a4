/*
 * Looks up a receiver by name and delivers to it without a sender, inside the call.
 */
#include "rules/messages/UIMessageDispatcher.h"

#include "rules/messages/Deliver.h"

namespace tolvane {

void UIMessageDispatcher::dispatchMessage(std::string_view receiverName, UIMessage msg) const {
    deliver(UITelegram{nullptr, registry_.getEntityForId(receiverName), std::move(msg)}, receiverName);
}

} // namespace tolvane
