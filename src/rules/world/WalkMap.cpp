/*
 * Turns a staggered tile map into a graph and answers walking questions from it. The constructor
 * asks for the ground once per tile and stores the answer in the nodes, so later changes of the
 * ground aren't noticed. Paths come from an A* search over node indices, which are the grid's own
 * tile indices, counted from 1.
 */
#include "rules/world/WalkMap.h"

#include "rules/world/GraphSearchAStar.h"

#include <array>
#include <limits>

namespace tolvane {

WalkMap::WalkMap(StaggeredGrid grid, const std::function<bool(TileCoord)>& hasGround) : grid_(grid) {
    for (int index = 1; index <= grid_.tileCount(); ++index) {
        const TileCoord tile = grid_.StaggeredIndexTiledMapCoord(index);
        // A tile without ground still gets a node, marked invalid, so that node and tile indices
        // stay in step.
        m_SparseGraph.addNode(
            {{hasGround(tile) ? index : gp::invalid_node_index}, grid_.getPositionForStaggeredAt(tile)});
    }
    // A second pass, because an edge is added only after looking up the neighbour's node, which
    // must exist by then.
    for (int index = 1; index <= grid_.tileCount(); ++index) {
        if (const TileCoord tile = grid_.StaggeredIndexTiledMapCoord(index); isWalkable(tile)) {
            addGraphEdge(tile);
        }
    }
}

void WalkMap::addGraphEdge(TileCoord from) {
    // The order of a tile's edges has a say in which of several equally short paths is found.
    const int left = from.x - 1 + from.y % 2, right = left + 1;
    const std::array<TileCoord, 4> neighbours{
        {{left, from.y - 1}, {right, from.y + 1}, {left, from.y + 1}, {right, from.y - 1}}};
    for (const TileCoord to : neighbours) {
        if (isWalkable(to)) {
            m_SparseGraph.addEdge(
                {grid_.tiledMapCoordToStaggeredIndex(from), grid_.tiledMapCoordToStaggeredIndex(to),
                 (grid_.getPositionForStaggeredAt(to) - grid_.getPositionForStaggeredAt(from)).length()});
        }
    }
}

bool WalkMap::isWalkable(TileCoord tile) const {
    // The bounds come first, so no node is looked up for a tile outside the map.
    return grid_.contains(tile) &&
           m_SparseGraph.GetNode(grid_.tiledMapCoordToStaggeredIndex(tile))->Index() != gp::invalid_node_index;
}

// Compares squared distances, which order the tiles just as well. On a tie the lower index wins;
// without a walkable tile the answer is a default `TileCoord`.
TileCoord WalkMap::nearestWalkable(Vec2 point) const {
    TileCoord nearest;
    double least = std::numeric_limits<double>::infinity();
    for (int index = 1; index <= grid_.tileCount(); ++index) {
        const TileCoord tile = grid_.StaggeredIndexTiledMapCoord(index);
        const double distance = (grid_.standingPoint(tile) - point).lengthSquared();
        if (distance < least && isWalkable(tile)) {
            least = distance;
            nearest = tile;
        }
    }
    return nearest;
}

Path WalkMap::pathTo(TileCoord from, TileCoord to) const {
    if (!isWalkable(from) || !isWalkable(to)) {
        return {};
    }
    const GraphSearchAStar search{m_SparseGraph, grid_.tiledMapCoordToStaggeredIndex(from),
                                  grid_.tiledMapCoordToStaggeredIndex(to)};
    Path path;
    for (const int index : search.GetPathToTarget()) {
        path.push_back(grid_.StaggeredIndexTiledMapCoord(index));
    }
    // A result that doesn't begin at `from` is no walk from there, and counts as no way.
    return path.front() == from ? path : Path{};
}

// Searches once per surrounding tile and compares the number of tiles. Of equally short walks the
// first one found stays.
Path WalkMap::pathNextTo(TileCoord from, TileCoord object) const {
    Path shortest;
    for (const TileCoord goal : grid_.getAroundPos(object)) {
        if (Path path = pathTo(from, goal); !path.empty() && (shortest.empty() || path.size() < shortest.size())) {
            shortest = std::move(path);
        }
    }
    return shortest;
}

} // namespace tolvane
