#pragma once

#include "rules/world/WalkMap.h"

#include <string>

namespace tolvane {

class Game;

/// What a tiled map puts on its tiles before the party has changed anything.
struct MapPlan {
    struct Object {
        int id = 0; ///< a table's row, or an arrival index
        TileCoord tile;
    };

    struct Exit {
        std::string mapName;
        TileCoord tile;
        int targetIdx = 0;
        int direction = 0;
    };

    std::vector<Object> diren;   ///< zombie groups and hidden zones
    std::vector<Object> xiangzi; ///< supply boxes
    std::vector<Object> caiji;   ///< collection points
    std::vector<Exit> chuanshong;
    std::vector<Object> jieshou; ///< arrival points
};

/// Fills the new page of a map that is visited for the first time. A collection point stands higher than its object by
/// the height of its picture, which `heightOf` tells from the frame's name.
void fillPage(Game& game, const StaggeredGrid& grid, const MapPlan& plan,
              const std::function<double(const std::string&)>& heightOf);

/// Where the token stands when the current page's map is shown: at the arrival point after a travel, else where it was
/// left, else on a new game's first tile. The point is always on a walkable tile.
[[nodiscard]] Vec2 entryPoint(Game& game, const WalkMap& map, bool hasTravelled);

} // namespace tolvane
