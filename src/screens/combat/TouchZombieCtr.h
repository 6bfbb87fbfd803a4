#pragma once

#include "engine/scene/Node.h"
#include "rules/combat/EntityManager.h"

namespace tolvane {

/// The touch layer under the HUD: touching a monster locks it, and every member who reaches it prefers it.
class TouchZombieCtr : public Node {
public:
    TouchZombieCtr(Stage& stage, const EntityManager& entities);

    /// Null once the locked monster has died.
    [[nodiscard]] const Monster* getSelectTarget() const;

protected:
    void touched(const Touch& touch) override;

private:
    const EntityManager& entities_;
    std::optional<int> lockedId_;
};

} // namespace tolvane
