#pragma once

#include "base/Geometry.h"

#include <vector>

namespace tolvane {

/// A tile's column, and its row counted from the top.
struct TileCoord {
    int x = 0;
    int y = 0;

    bool operator==(const TileCoord&) const = default;
};

/// Converts between the three ways to name a place on a map of diamonds: a point in map pixels, a tile's coordinate and
/// a tile's index, which counts from 1, column by column. Odd rows lie half a tile further right than even ones.
/// The number of rows must be even, and a tile twice as wide as it is high.
struct StaggeredGrid {
    struct {
        int width = 0;
        int height = 0;
    } GMapSize;        ///< in tiles
    Size GMapTileSize; ///< in map pixels

    [[nodiscard]] int tileCount() const { return GMapSize.width * GMapSize.height; }
    [[nodiscard]] bool contains(TileCoord tile) const;

    /// The middle of a tile.
    [[nodiscard]] Vec2 getPositionForStaggeredAt(TileCoord tile) const;
    /// Where the party's token stands on a tile.
    [[nodiscard]] Vec2 standingPoint(TileCoord tile) const;
    /// The tile whose diamond holds the point. It may lie outside the map.
    [[nodiscard]] TileCoord vornPosToIsometricStaggeredCoord(Vec2 point) const;
    /// The tile of a tiled map's object, from the position that the loader reports for it.
    [[nodiscard]] TileCoord objectTile(Vec2 position) const;

    [[nodiscard]] int tiledMapCoordToStaggeredIndex(TileCoord tile) const;
    [[nodiscard]] TileCoord StaggeredIndexTiledMapCoord(int index) const;

    /// The tiles of the map that touch this one: those that share an edge with it (upper left, upper right, lower left,
    /// lower right), then those that share a corner (left, above, below, right).
    [[nodiscard]] std::vector<TileCoord> getAroundPos(TileCoord tile) const;
};

} // namespace tolvane
