/*
 * Turns a map's plan into the records of its page and picks the point where the party's token
 * appears. fillPage writes to the current page, so mapIsExist must have selected it first. After a
 * travel, entryPoint searches the arrivals stored on that page, so on a first visit it has to come
 * after fillPage.
 */
#include "rules/world/MapPlan.h"

#include "rules/Game.h"

namespace tolvane {
namespace {

ZombieRecord zombieRecord(const Tables& tables, const StaggeredGrid& grid, MapPlan::Object object) {
    // A zone is centred one tile below its object.
    if (tables.GEnemy_groupData.at(object.id).stray_typ != StrayType::visible) {
        // Rows lie half a tile height apart, so one tile down is two rows. An even step also keeps
        // the row's parity and with it the horizontal position: row 3 becomes row 5, straight
        // below.
        object.tile.y += 2;
    }
    return {object.id, grid.getPositionForStaggeredAt(object.tile)};
}

TreasureRecord treasureRecord(const SupplyBoxRow& row, Vec2 pos) {
    TreasureRecord box{.pos = pos, .res = row.res};
    for (const auto [id, num] : pairUp(row.items, row.number)) {
        box.data.emplace_back(ItemStack{id, num});
    }
    return box;
}

Vec2 wantedPoint(Game& game, const StaggeredGrid& grid, bool hasTravelled) {
    if (!hasTravelled) {
        const auto [column, row] = game.tables().GInitialData.map_xy;
        // A saved position wins; the starting tile from the table serves only while there is none.
        return game.party().getPlayerPos().value_or(grid.standingPoint({column, row}));
    }
    Vec2 point;
    for (const ArrivalRecord& arrival : game.mapEvents().getJieshouData()) {
        // If several arrivals share the index, the last one wins. If none matches, the point keeps
        // its default value and entryPoint has to make do with that.
        if (arrival.targetIdx == game.mapEvents().getMapTargetIdx()) {
            point = grid.standingPoint({arrival.cx, arrival.cy});
        }
    }
    return point;
}

} // namespace

void fillPage(Game& game, const StaggeredGrid& grid, const MapPlan& plan,
              const std::function<double(const std::string&)>& heightOf) {
    const Tables& tables = game.tables();
    MapEventManager& page = game.mapEvents();

    for (const auto& object : plan.diren) {
        page.addZombie(zombieRecord(tables, grid, object));
    }

    // NOLINTNEXTLINE(modernize-loop-convert): not worth including <ranges> for.
    for (auto box = plan.xiangzi.rbegin(); box != plan.xiangzi.rend(); ++box) {
        // The boxes are added from last to first, so the plan's last box comes first in the page's
        // list.
        page.addTreasure(treasureRecord(tables.GSupply_boxData.at(box->id), grid.getPositionForStaggeredAt(box->tile)));
    }

    for (const auto& [id, tile] : plan.caiji) {
        const Vec2 lift{0, heightOf(tables.GCollectionData.at(id).res)};
        page.addCollectEvent({.id = id, .pos = grid.getPositionForStaggeredAt(tile) + lift});
    }

    std::vector<ExitRecord> exits;
    for (const auto& [mapName, tile, targetIdx, direction] : plan.chuanshong) {
        const Vec2 point = grid.getPositionForStaggeredAt(tile);
        exits.push_back({mapName, tile.x, tile.y, point.x, point.y, targetIdx, direction});
    }
    page.addChuanshongData(std::move(exits));

    std::vector<ArrivalRecord> arrivals;
    for (const auto& [targetIdx, tile] : plan.jieshou) {
        const Vec2 point = grid.getPositionForStaggeredAt(tile);
        arrivals.push_back({tile.x, tile.y, point.x, point.y, targetIdx});
    }
    page.addJieshouData(std::move(arrivals));
}

Vec2 entryPoint(Game& game, const WalkMap& map, bool hasTravelled) {
    const StaggeredGrid& grid = map.grid();
    const Vec2 point = wantedPoint(game, grid, hasTravelled);
    // A saved position can be any number, and one far off the map has no tile that an int could name.
    const Rect extent{0, 0, (grid.GMapSize.width + 1) * grid.GMapTileSize.width,
                      grid.GMapSize.height * grid.GMapTileSize.height};
    if (extent.contains(point) && map.isWalkable(grid.vornPosToIsometricStaggeredCoord(point))) {
        return point;
    }
    // Clamping moves a point from outside to the nearest edge, so an x of -500 becomes 0, and
    // leaves one inside as it is. The search for a walkable tile then starts from a place within
    // the extent.
    return grid.standingPoint(map.nearestWalkable(
        {std::clamp(point.x, extent.x, extent.right()), std::clamp(point.y, extent.y, extent.top())}));
}

} // namespace tolvane
