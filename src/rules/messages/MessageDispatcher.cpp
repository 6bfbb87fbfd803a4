/*
 * Turns entity ids into a telegram with pointers and hands it over within the same call.
 */
#include "rules/messages/MessageDispatcher.h"

#include "rules/messages/Deliver.h"

namespace tolvane {

void MessageDispatcher::dispatchMessage(std::optional<int> senderId, int receiverId, EntityMessage msg) const {
    const auto find = [this](std::optional<int> id) {
        // An absent sender id and an absent registry both give null.
        return id && registry_ ? registry_->getEntityForId(*id) : nullptr;
    };
    deliver(EntityTelegram{find(senderId), find(receiverId), std::move(msg)}, receiverId);
}

} // namespace tolvane
