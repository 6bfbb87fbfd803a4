#pragma once

#include "rules/combat/Emitter.h"

#include <functional>

namespace tolvane {

/// The live effect of one item that a member has used or a tower has thrown.
class PropItems {
public:
    PropItems(Battle& battle, const ItemRow& item, Vec2 point);

    /// One battle tick: waits for its trigger or picks its target, and from the next tick on runs its emitters.
    void Update();
    /// Whether it is over.
    [[nodiscard]] bool clearFlag() const { return clearFlag_; }

private:
    void start();
    void awaitVictim();
    void pickTarget();

    Battle& battle_;
    const ItemRow& item_;
    Vec2 pos_;
    std::vector<Emitter> tEntity_;
    std::optional<int> targetId_;
    std::function<void()> removeTrap_;
    bool startFlag_ = false;
    bool clearFlag_ = false;
};

} // namespace tolvane
