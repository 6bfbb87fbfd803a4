/*
 * Checks what raising a building by one level costs and how far each building can go. An upgrade
 * adds up its materials over pack and warehouse, then asks for idle people, and takes only the
 * materials. The next level is looked up afresh each time, and having none means the top is
 * reached.
 */
#include "rules/camp/Upgrade.h"

#include "rules/camp/TestCamp.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using enum UpgradeRefusal::Reason;
using goods::kStone;

TEST(Upgrade, SumsItsCostAndOnlyAsksForIdlePeople) {
    Tables tables = designTables();
    BuildingRow& next = tables.GKitchenData.rows.at(2);
    // The same stone is listed twice, so the cost is 30. The camp has 17 + 12 = 29, one too few,
    // although each line alone is covered.
    next.upmaterial_lv = {kStone, kStone};
    next.upmaterial_num = {10, 20};
    next.upmaterial_pop = 10;
    TestCamp game{{{kStone, 17}}, {{kStone, 12}}, tables};
    game.data().idlePeople = 8;

    EXPECT_EQ(upgrade(game, Building::kitchen), UpgradeRefusal{materials});
    game.pack().addData({kStone}, 8);
    EXPECT_EQ(upgrade(game, Building::kitchen), (UpgradeRefusal{idlePeople, 2}));
    game.data().idlePeople = 10;
    EXPECT_EQ(upgrade(game, Building::kitchen), std::nullopt);

    EXPECT_EQ(game.data().kitMakeQueue.level, 2);
    EXPECT_EQ(held(game.warehouse()), Goods{});
    // The warehouse gives its 12 first and the pack the other 18 of its 25, which leaves 7.
    EXPECT_EQ(held(game.pack()), (Goods{{kStone, 7}}));
    EXPECT_EQ(game.data().idlePeople, 10);
}

TEST(Upgrade, TakesEachBuildingToItsTopWhichForTheResidenceIsOneLower) {
    const std::pair<Building, int> tops[] = {{Building::kitchen, 5},
                                             {Building::workshop, 5},
                                             {Building::residence, 4},
                                             {Building::defense, 5},
                                             {Building::warehouse, 5}};
    TestCamp game{{}};
    game.data().idlePeople = 50;
    for (const auto& [building, top] : tops) {
        while (const BuildingRow* next = nextLevelOf(game, building)) {
            stock(game.warehouse(), costOf(*next));
            // Has to be fatal: after a refusal the next level would stay the same and the loop
            // would never end.
            ASSERT_EQ(upgrade(game, building), std::nullopt) << next->id;
            EXPECT_EQ(held(game.warehouse()), Goods{});
        }
        EXPECT_EQ(game.campsite().levelOf(building), top);
        EXPECT_EQ(upgrade(game, building), UpgradeRefusal{topLevel});
    }
    EXPECT_EQ(game.warehouse().getMaxPackGridNum(), game.tables().GWarehouseData.at(5).warehouse_capacity);
}

} // namespace
} // namespace tolvane
