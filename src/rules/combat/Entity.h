#pragma once

#include "rules/combat/StateMachine.h"

namespace tolvane {

/// What members and monsters share: an id that messages find, a state machine, and a death that is final.
template <class Self>
class Entity : public EntityReceiver {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    void handleMessage(const EntityTelegram& telegram) override { fsm_.handleMessage(telegram); }

    /// A dead entity still takes messages until the battle tick removes it.
    [[nodiscard]] bool isDead() const { return isDead_; }
    [[nodiscard]] StateMachine<Self>& getFSM() { return fsm_; }

    const int id;

protected:
    Entity(Self& self, int entityId) : id(entityId), fsm_(self) {}

    void markDead() { isDead_ = true; }

private:
    StateMachine<Self> fsm_;
    bool isDead_ = false;
};

} // namespace tolvane
