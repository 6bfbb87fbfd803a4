/*
 * Checks how a gathering place regrows, what it yields and costs, and what a tide that breaks in
 * leaves behind. Each test builds its own CollectRecord and passes it to regrow() or gather(),
 * which change the record in place along with the game's clock, pack and members.
 */
#include "rules/world/Gathering.h"

#include "rules/TestGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr int kDay = 1440;
constexpr int kGrove = 1, kTwigs = 1003, kPlanks = 1079, kLogs = 1004, kStoneAxe = 10056;

TEST(Gathering, StockGrowsBackInWholePeriodsUpToItsMaximum) {
    const struct {
        int elapsed, stock, carriedOver;
    } cases[] = {
        {7 * kDay - 1, 5, 7 * kDay - 1}, {7 * kDay, 15, 0}, {15 * kDay + 180, 25, kDay + 180}, {70 * kDay, 30, 0}};
    for (const auto& [elapsed, stock, carriedOver] : cases) {
        TestGame game;
        CollectRecord grove{.id = kGrove, .curStock = 5, .preRegenerate_Time = game.clock().getTime()};
        game.data().gameTime += elapsed;
        regrow(game, grove);
        EXPECT_EQ(grove.curStock, stock) << elapsed;
        EXPECT_EQ(grove.preRegenerate_Time, game.clock().getTime() - carriedOver) << elapsed;
    }
}

TEST(Gathering, TheLastOfAStockStillYieldsInFull) {
    TestGame game;
    CollectRecord grove{.id = kGrove, .curStock = 3};
    // A copy, since gather() changes the member's attributes.
    const RoleAttributes before = game.member(0).getAttribute();

    EXPECT_EQ(gather(game, grove, kBareHands), (LootList{ItemStack{kTwigs, 5}}));
    EXPECT_EQ(checkGathering(game, grove, kBareHands), GatherRefusal::exhausted);
    // Three points for the work, and the whole points that an hour takes.
    const int hourOfFood = 60 / before.food_down, hourOfWater = 60 / before.water_down;
    EXPECT_EQ(game.member(0).getAttribute().food, before.food - 3 - hourOfFood);
    EXPECT_EQ(game.member(0).getAttribute().water, before.water - 3 - hourOfWater);
}

TEST(Gathering, ATideLeavesAsMuchOfTheYieldInThePackAsFits) {
    TestGame game;
    game.pack().addData({kStoneAxe}, game.pack().freeGrids() - 2);
    // Ten minutes before noon of day 6, so the hour of work runs into the tide.
    game.data().gameTime = 6 * kDay + 12 * 60 - 10;
    game.clock().setZombieTideCheck(true);
    CollectRecord grove{.id = kGrove};

    EXPECT_EQ(gather(game, grove, 1), std::nullopt);
    const TestGame next{game.saved()};
    // Two grids were left free, so the first two kinds of the yield take them and the logs are
    // lost. Reading this from the save shows that the goods were stored before the tide's fight.
    EXPECT_EQ(next.pack().getDataNumForId(kTwigs), 2);
    EXPECT_EQ(next.pack().getDataNumForId(kPlanks), 2);
    EXPECT_EQ(next.pack().getDataNumForId(kLogs), 0);
}

} // namespace
} // namespace tolvane
