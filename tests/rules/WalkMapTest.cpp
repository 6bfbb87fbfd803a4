/*
 * Pins down the geometry of a staggered tile grid and the paths found across it. The grid tests
 * fix how coordinate, index and point convert and in which order neighbours are listed. The path
 * tests lean on that order, because it decides between equally near tiles beside a target.
 */
#include "rules/world/WalkMap.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr Size kTile{128, 64};
constexpr StaggeredGrid kGrid{{8, 20}, kTile};

WalkMap mapWithout(const StaggeredGrid& grid, const std::vector<TileCoord>& blocked) {
    return {grid, [&](TileCoord tile) { return std::count(blocked.begin(), blocked.end(), tile) == 0; }};
}

TEST(StaggeredGrid, NamesATileByItsPointItsCoordinateAndItsIndex) {
    EXPECT_EQ(kGrid.tiledMapCoordToStaggeredIndex({3, 6}), 67);
    EXPECT_EQ(kGrid.StaggeredIndexTiledMapCoord(67), (TileCoord{3, 6}));
    EXPECT_EQ(kGrid.getPositionForStaggeredAt({3, 6}), (Vec2{448, 448}));
    // An odd row lies half a tile to the right, so x is 3 * 128 + 64 + 64 = 512. Each further row
    // lowers y by 32, from (20 - 6) * 32 = 448 to 416.
    EXPECT_EQ(kGrid.getPositionForStaggeredAt({3, 7}), (Vec2{512, 416}));
}

TEST(StaggeredGrid, FindsATileFromEveryCornerOfItsDiamondAlsoBeyondTheMap) {
    for (int x = -2; x < 10; ++x) {
        for (int y = -3; y < 23; ++y) {
            for (const Vec2 corner : {Vec2{63, 0}, Vec2{-63, 0}, Vec2{0, 31}, Vec2{0, -31}}) {
                ASSERT_EQ(kGrid.vornPosToIsometricStaggeredCoord(kGrid.getPositionForStaggeredAt({x, y}) + corner),
                          (TileCoord{x, y}));
            }
        }
    }
}

TEST(StaggeredGrid, ListsEdgeNeighboursThenCornerNeighboursWithinTheMap) {
    EXPECT_EQ(kGrid.getAroundPos({3, 6}), (Path{{2, 5}, {3, 5}, {2, 7}, {3, 7}, {2, 6}, {3, 4}, {3, 8}, {4, 6}}));
    // From an odd row the edge neighbours have x and x + 1, from an even one x - 1 and x.
    EXPECT_EQ(kGrid.getAroundPos({3, 7}), (Path{{3, 6}, {4, 6}, {3, 8}, {4, 8}, {2, 7}, {3, 5}, {3, 9}, {4, 7}}));
    EXPECT_EQ(kGrid.getAroundPos({1, 0}), (Path{{0, 1}, {1, 1}, {0, 0}, {1, 2}, {2, 0}}));
}

TEST(WalkMap, BreaksTiesBetweenEquallyShortPathsTheSameWayEveryTime) {
    const WalkMap map = mapWithout({{4, 6}, kTile}, {});
    EXPECT_EQ(map.pathTo({1, 2}, {1, 4}), (Path{{1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(map.pathTo({1, 2}, {0, 2}), (Path{{1, 2}, {0, 1}, {0, 2}}));
    EXPECT_EQ(map.pathTo({1, 2}, {2, 2}), (Path{{1, 2}, {1, 3}, {2, 2}}));
}

TEST(WalkMap, HasNoWayToABlockedAWalledInOrAnOutsideTile) {
    // These are the four edge neighbours of {3, 6}. Its corner neighbours stay open, so the empty
    // path also shows that no step crosses a corner.
    const WalkMap map = mapWithout(kGrid, {{2, 5}, {3, 5}, {2, 7}, {3, 7}});
    for (const TileCoord tile : Path{{2, 5}, {3, 6}, {1, -1}, {0, 20}, {8, 0}}) {
        EXPECT_EQ(map.pathTo({5, 10}, tile), Path{});
        EXPECT_EQ(map.pathTo(tile, {5, 10}), Path{});
    }
}

TEST(WalkMap, WalksToTheNearestTileAroundAnObjectAndPrefersTheEarlierOfTwo) {
    const WalkMap map = mapWithout(kGrid, {{3, 8}});
    EXPECT_EQ(map.pathNextTo({4, 6}, {3, 6}), (Path{{4, 6}}));
    EXPECT_EQ(map.pathNextTo({3, 6}, {3, 6}), (Path{{3, 6}, {2, 5}}));
    // With {3, 8} blocked, {2, 7} and {3, 7} are both three steps away, and {2, 7} is listed
    // first.
    EXPECT_EQ(map.pathNextTo({3, 10}, {3, 6}).back(), (TileCoord{2, 7}));
}

} // namespace
} // namespace tolvane
