#pragma once

#include "base/Handle.h"
#include "rules/messages/StateEnum.h"

namespace tolvane {

/// Finds the members and monsters of one fight by their entity ids.
class EntityRegistry {
public:
    virtual ~EntityRegistry() = default;

    /// The entity with that id, or null.
    [[nodiscard]] virtual EntityReceiver* getEntityForId(int id) = 0;
};

/// The bus between the entities of the running fight.
class MessageDispatcher {
public:
    /// A fight hands in its registry when it is built. Once the fight is gone, every receiver is absent.
    void setRegistry(Handle<EntityRegistry> registry) { registry_ = std::move(registry); }

    /// Delivers at once. Without such a receiver it prints a warning. Items and towers name no sender.
    void dispatchMessage(std::optional<int> senderId, int receiverId, EntityMessage msg) const;

private:
    Handle<EntityRegistry> registry_;
};

} // namespace tolvane
