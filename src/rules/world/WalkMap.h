#pragma once

#include "rules/world/SparseGraph.h"
#include "rules/world/StaggeredGrid.h"

#include <functional>

namespace tolvane {

/// The tiles of a walk, starting with the one that the party stands on. It is empty if there is no way.
using Path = std::vector<TileCoord>;

/// Where the party can walk on one map, and by which way. A step leads to a tile that shares an edge.
class WalkMap {
public:
    WalkMap(StaggeredGrid grid, const std::function<bool(TileCoord)>& hasGround);

    [[nodiscard]] const StaggeredGrid& grid() const { return grid_; }
    /// False outside the map.
    [[nodiscard]] bool isWalkable(TileCoord tile) const;
    [[nodiscard]] TileCoord nearestWalkable(Vec2 point) const;

    [[nodiscard]] Path pathTo(TileCoord from, TileCoord to) const;
    /// The shortest walk to any of the eight tiles around `object`: just `from`, if that is one of them.
    [[nodiscard]] Path pathNextTo(TileCoord from, TileCoord object) const;

private:
    void addGraphEdge(TileCoord from);

    StaggeredGrid grid_;
    SparseGraph m_SparseGraph;
};

} // namespace tolvane
