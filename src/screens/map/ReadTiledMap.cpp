/*
 * Translates the layers and object groups of a loaded tiled map into the walkable grid and the
 * plan of what stands where. Object names and types are read as numbers, and positions become
 * tiles through the same grid that the walk map uses.
 */
#include "screens/map/ReadTiledMap.h"

#include "engine/graphics/TileMapData.h"

#include <charconv>

namespace tolvane {
namespace {

// Reads leading digits only: "12a" gives 12, while text without a number, or one too large for an
// int, leaves 0.
int numberIn(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

StaggeredGrid gridOf(const TileMapData& map) {
    return {{map.columns, map.rows}, map.tileSize};
}

} // namespace

WalkMap readWalkMap(const TileMapData& map) {
    // The predicate refers to the map data without owning it, so it must not be called once that
    // data is gone.
    return {gridOf(map), [&map](TileCoord tile) { return map.hasTile(kGroundLayer, tile.x, tile.y); }};
}

MapPlan readPlan(const TileMapData& map) {
    MapPlan plan{.diren = readObjects(map, "diren"),
                 .xiangzi = readObjects(map, "xiangzi"),
                 .caiji = readObjects(map, "caiji"),
                 .jieshou = readObjects(map, "jieshou")};
    for (auto& exit : map.objects("chuanshong")) {
        // The exit's name lacks the extension: "town" becomes "town.tmx".
        plan.chuanshong.push_back({exit.name + ".tmx", gridOf(map).objectTile(exit.position), numberIn(exit.type),
                                   numberIn(exit.properties["direction"])});
    }
    return plan;
}

std::vector<MapPlan::Object> readObjects(const TileMapData& map, std::string_view group) {
    std::vector<MapPlan::Object> objects;
    for (const auto& object : map.objects(group)) {
        objects.push_back({numberIn(object.name), gridOf(map).objectTile(object.position)});
    }
    return objects;
}

} // namespace tolvane
