#pragma once

#include "engine/scene/Node.h"
#include "rules/world/WalkMap.h"

namespace tolvane {

/// The party's token in the tiled map.
class Player : public Node {
public:
    Player(Stage& stage, StaggeredGrid grid);

    [[nodiscard]] TileCoord TiledMapCoord() const { return grid_.vornPosToIsometricStaggeredCoord(position()); }

    /// Walks from the path's first tile to its last, and tells `onStep` each position in the path that it has reached.
    /// `stopActions` ends the walk.
    void move(const Path& path, const std::function<void(std::size_t reached)>& onStep);

private:
    StaggeredGrid grid_;
};

} // namespace tolvane
