#pragma once

#include "base/Geometry.h"
#include "engine/platform/Color.h"

#include <map>
#include <string>
#include <vector>

namespace tolvane {

class Resources;

/// What a staggered TMX map holds: odd rows are shifted right by half a tile, and row 0 is the top one.
struct TileMapData {
    struct Tile {
        /// A file name.
        std::string picture;
        /// Where the picture goes, from the lower left corner of its cell's box.
        Rect area;
    };

    struct Cell {
        /// A key of `tiles`, or 0 for an empty cell.
        unsigned tile = 0;
        bool flippedX = false;
        bool flippedY = false;
    };

    struct Layer {
        std::string name;
        bool visible = true;
        double opacity = 1;
        /// Row by row.
        std::vector<Cell> cells;
    };

    struct Object {
        std::string name;
        std::string type;
        /// x as in the file; y is rows × tile height − its y in the file − its height.
        Vec2 position;
        std::map<std::string, std::string> properties;
    };

    int columns = 0;
    int rows = 0;
    Size tileSize;
    Color background = kTransparent;
    std::map<unsigned, Tile> tiles;
    std::vector<Layer> layers;
    std::map<std::string, std::vector<Object>, std::less<>> objectGroups;

    /// A map that can't be read is reported and comes back without rows or columns.
    [[nodiscard]] static TileMapData load(Resources& resources, const std::string& file);

    /// False outside the map, and for a layer that isn't there.
    [[nodiscard]] bool hasTile(std::string_view layer, int column, int row) const;

    /// Empty for a group that isn't there.
    [[nodiscard]] std::vector<Object> objects(std::string_view group) const;
};

} // namespace tolvane
