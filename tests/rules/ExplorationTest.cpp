/*
 * Checks how a map page is filled from a plan, where the party's token is placed, and what each
 * step on the map sets off. A test first calls enter(), which requests a map, opens its page and
 * fills it. Steps then go through an Exploration, which returns a StepOutcome and leaves the
 * chosen opponent in mapEvents() for the fight. All positions come from the one grid kGrid.
 */
#include "rules/world/Exploration.h"

#include "rules/TestGame.h"
#include "rules/world/MapPlan.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr StaggeredGrid kGrid{{20, 40}, {128, 64}};
constexpr int kGroup = 101;
constexpr int kZone = 1;
constexpr int kOtherZone = 2;

void enter(Game& game, const MapPlan& plan, const std::string& map = "map_2.tmx") {
    // The request must come first, because getMapName() hands back the requested map, and
    // mapIsExist() opens the page that fillPage() then writes to.
    game.mapEvents().setNextMapNameAndTargetIdx(map, 7);
    game.mapEvents().mapIsExist(game.mapEvents().getMapName().name);
    // Reports 128 for whatever picture is asked about, which is the 128 by which the collect point
    // is raised in the first test.
    fillPage(game, kGrid, plan, [](const std::string&) { return 128; });
}

TEST(MapPlan, PutsEachKindOfObjectWhereItBelongs) {
    TestGame game;
    enter(
        game,
        {.diren = {{kGroup, {3, 6}}, {kZone, {3, 6}}}, .xiangzi = {{3, {1, 1}}, {37, {2, 2}}}, .caiji = {{1, {3, 6}}}});

    const Vec2 point = kGrid.getPositionForStaggeredAt({3, 6});
    MapEventManager& page = game.mapEvents();
    EXPECT_EQ(page.getZombieData().front().pos, point);
    EXPECT_EQ(page.getZombieData().back().pos, (point - Vec2{0, 64}));
    EXPECT_EQ(page.getCollectEventData().front().pos, (point + Vec2{0, 128}));
    EXPECT_TRUE(page.getTreasuresData().front().data.empty());
    EXPECT_EQ(page.getTreasuresData().back().data, (LootList{ItemStack{1055, 100}, ItemStack{1007, 2}}));
}

TEST(MapPlan, PutsTheTokenOnTheLastFittingArrivalPointOrElseOnTheNearestWalkableTile) {
    TestGame game;
    // Two points carry the index 7 that enter() asks for, and the later one, {9, 10}, wins. The
    // point with index 8 does not fit.
    enter(game, {.jieshou = {{7, {8, 8}}, {7, {9, 10}}, {8, {9, 12}}}});
    const WalkMap map{kGrid, [](TileCoord tile) { return tile.x >= 6 && tile.y <= 30; }};
    EXPECT_EQ(entryPoint(game, map, true), kGrid.standingPoint({9, 10}));
    EXPECT_EQ(entryPoint(game, map, false), kGrid.standingPoint({6, 18}));

    game.mapEvents().setNextMapNameAndTargetIdx("map_2.tmx", 99);
    EXPECT_EQ(entryPoint(game, map, true), kGrid.standingPoint({6, 30}));
    // From x = -1e30 the gaps between tiles vanish in rounding, so comparing plain distances could
    // not tell the rows apart. The token must still land in row 4, on the first walkable column,
    // 6.
    for (const Vec2 lost : {kGrid.standingPoint({2, 4}), Vec2{-1e30, kGrid.standingPoint({2, 4}).y}}) {
        game.party().setPlayerPos(lost);
        EXPECT_EQ(entryPoint(game, map, false), kGrid.standingPoint({6, 4}));
    }
}

TEST(Exploration, AGroupFightsWhoeverStepsBesideItUnlessThePartyIsDown) {
    TestGame game;
    enter(game, {.diren = {{kGroup, {3, 6}}}});
    Exploration visit{game, kGrid};
    EXPECT_EQ(visit.step({3, 6}, false), StepOutcome::quiet);
    EXPECT_EQ(visit.step({4, 7}, false), StepOutcome::quiet);
    EXPECT_EQ(visit.step({4, 6}, true), StepOutcome::encounter);
    EXPECT_EQ(game.mapEvents().getFightZombieData()->id, kGroup);

    for (RoleData& member : game.party().getFightRoleData()) {
        member.getAttribute().hp = 0;
    }
    // The very step that has just started a fight stays quiet once all members have 0 hp.
    EXPECT_EQ(visit.step({4, 6}, true), StepOutcome::quiet);
}

TEST(Exploration, TheFirstZoneFiresAfterFifteenStepsInARow) {
    TestGame game;
    enter(game, {.diren = {{kZone, {3, 6}}, {kOtherZone, {3, 6}}}});
    Exploration visit{game, kGrid};
    const auto stepInside = [&](int steps) {
        while (steps-- > 0) {
            ASSERT_EQ(visit.step({4, 6}, false), StepOutcome::quiet);
        }
    };
    stepInside(14);
    // One step outside restarts the count. Had it carried on from 14, the next step inside would
    // already be the fifteenth. Both zones cover the same tile, and the one listed first gets the
    // fight.
    EXPECT_EQ(visit.step({15, 6}, false), StepOutcome::quiet);
    stepInside(14);
    EXPECT_EQ(visit.step({4, 6}, false), StepOutcome::encounter);
    EXPECT_EQ(game.mapEvents().getFightZombieData()->id, kZone);
}

TEST(Exploration, ATideKeepsItsFightFromAGroupBesideTheSameStep) {
    TestGame game{{.gameTime = 6 * 1440 + 12 * 60}};
    enter(game, {.diren = {{kGroup, {3, 6}}}});
    game.clock().setZombieTideCheck(true);
    // Without the tide this step would meet the group, as in the test of groups above.
    EXPECT_EQ(Exploration(game, kGrid).step({4, 6}, true), StepOutcome::tide);
    EXPECT_TRUE(game.mapEvents().getFightZombieData()->isZombieTide);
}

} // namespace
} // namespace tolvane
