/*
 * Does the arithmetic between map points, tile coordinates and tile indices. Points count upwards
 * from the bottom while rows count downwards from the top, so the conversions subtract from the
 * map's height.
 */
#include "rules/world/StaggeredGrid.h"

namespace tolvane {
namespace {

bool isOdd(int number) {
    // The test is against 0 because -1 % 2 is -1, and a point above the map gives a negative row.
    return number % 2 != 0;
}

int floorOf(double value) {
    // A bare cast would round -0.5 to 0 and so pull a place outside the map onto it.
    return static_cast<int>(std::floor(value));
}

int ceilingOf(double value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace

bool StaggeredGrid::contains(TileCoord tile) const {
    return tile.x >= 0 && tile.x < GMapSize.width && tile.y >= 0 && tile.y < GMapSize.height;
}

Vec2 StaggeredGrid::getPositionForStaggeredAt(TileCoord tile) const {
    return {(tile.x + (isOdd(tile.y) ? 1 : 0.5)) * GMapTileSize.width,
            (GMapSize.height - tile.y) * GMapTileSize.height / 2};
}

Vec2 StaggeredGrid::standingPoint(TileCoord tile) const {
    return getPositionForStaggeredAt(tile) + Vec2{0, GMapTileSize.height / 4};
}

TileCoord StaggeredGrid::vornPosToIsometricStaggeredCoord(Vec2 point) const {
    // The diamonds are the cells between two families of slanting lines; a and b count the lines of each.
    const double slant = point.y - point.x / 2 - GMapTileSize.height;
    const double spacing = GMapTileSize.width / 2;
    // With 10 rows of 64 by 32 tiles, the middle of tile (0, 0) is (32, 160). It gives a = -3 and
    // b = 6, hence row 0 and column 1 - 1 = 0.
    const int a = ceilingOf(-slant / spacing);
    const int b = ceilingOf((point.x + slant) / spacing) + 1;
    const int row = a - b + GMapSize.height - 1;
    return {floorOf((a + b) / 2.0) - (isOdd(row) ? 2 : 1), row};
}

TileCoord StaggeredGrid::objectTile(Vec2 position) const {
    return {floorOf(position.x / GMapTileSize.width),
            floorOf(((GMapSize.height - 2) * GMapTileSize.height - position.y) / (GMapTileSize.height / 2))};
}

int StaggeredGrid::tiledMapCoordToStaggeredIndex(TileCoord tile) const {
    // With 10 rows, tile (2, 3) gets index 24, and 23 divided by 10 gives back 2, remainder 3.
    return tile.y + tile.x * GMapSize.height + 1;
}

TileCoord StaggeredGrid::StaggeredIndexTiledMapCoord(int index) const {
    return {(index - 1) / GMapSize.height, (index - 1) % GMapSize.height};
}

std::vector<TileCoord> StaggeredGrid::getAroundPos(TileCoord tile) const {
    const auto [x, y] = tile;
    // Odd rows are shifted right, so their diagonal neighbours are in columns x and x + 1, those
    // of even rows in x - 1 and x.
    const int left = isOdd(y) ? x : x - 1;
    std::vector<TileCoord> around{{left, y - 1}, {left + 1, y - 1}, {left, y + 1}, {left + 1, y + 1},
                                  {x - 1, y},    {x, y - 2},        {x, y + 2},    {x + 1, y}};
    std::erase_if(around, [this](TileCoord neighbour) { return !contains(neighbour); });
    return around;
}

} // namespace tolvane
