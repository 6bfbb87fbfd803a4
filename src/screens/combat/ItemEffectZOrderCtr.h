#pragma once

#include "engine/scene/Node.h"
#include "rules/tables/GoodsRows.h"

namespace tolvane {

class DistanceList;
class FrameAnimateManager;

/// Shows the pictures of thrown items, each behind the monsters that stand nearer than it and in front of the others.
class ItemEffectZOrderCtr {
public:
    ItemEffectZOrderCtr(Node& scene, const FrameAnimateManager& animations) : scene_(scene), animations_(animations) {}

    /// A still or looping picture stays for `seconds`; any other plays once.
    void addItemEffect(const ItemRow& item, Vec2 point, double seconds);
    void Update(const DistanceList& distances);

private:
    struct Effect {
        Handle<Node> sprite;
        /// Where it stands in the corridor.
        double y = 0;
    };

    Node& scene_;
    const FrameAnimateManager& animations_;
    std::vector<Effect> tEffect_;
};

} // namespace tolvane
