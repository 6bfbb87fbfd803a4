#pragma once

#include "engine/scene/Node.h"
#include "rules/world/StaggeredGrid.h"

namespace tolvane {

/// The camera: it moves the tiled map after the token, or after the player's finger, but never past the map's edge.
class MapFollowCtr {
public:
    /// Places the map at once.
    MapFollowCtr(Node& tiledMap, const Node& token, StaggeredGrid grid);

    void Update(double seconds);

    /// Looks around. The camera stays where it is dragged until `resume`, and then jumps back.
    void drag(Vec2 distance);
    void resume() { mapMoveFlag_ = false; }

private:
    /// The map's position that has the token in the middle of the screen.
    [[nodiscard]] Vec2 target() const;
    [[nodiscard]] Vec2 clamped(Vec2 position) const;

    Node& cameraIns_;
    const Node& playerIns_;
    StaggeredGrid grid_;
    Vec2 mapPos_; ///< where following, as opposed to dragging, last put the map
    bool mapMoveFlag_ = false;
};

} // namespace tolvane
