/*
 * Checks adding, removing and tidying stacks directly on a store record, without a game.
 * BackpackData and WarehoursData work on the record they are given, so the tests read the results
 * from `store`. Amounts that do not fit, or are not there, come back as the return value, and the
 * test... calls and trial() give the same answers without changing the record.
 */
#include "rules/party/BackpackData.h"
#include "rules/party/WarehoursData.h"
#include "rules/tables/Tables.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Gems stack to 99 in the pack and to 990 in the warehouse.
constexpr int kRuby = 1024;
constexpr int kEmerald = 1025;
constexpr int kKnife = 10250;

using Stacks = std::vector<ItemStack>;

TEST(ItemStore, AddingTopsUpThenOpensStacksAndReturnsWhatIsLeft) {
    struct Case {
        StoreRecord store;
        ItemStack added;
        Stacks after;
        int rest;
    };
    const Case cases[] = {
        {{6, {}}, {kRuby, 250}, {{kRuby, 99}, {kRuby, 99}, {kRuby, 52}}, 0},
        {{2, {}}, {kRuby, 250}, {{kRuby, 99}, {kRuby, 99}}, 52},
        {{2, {{kRuby, 90}, {kEmerald, 1}}}, {kRuby, 20}, {{kRuby, 99}, {kEmerald, 1}}, 11},
        {{2, {{kKnife, 1}}}, {kKnife, 3}, {{kKnife, 1}, {kKnife, 1}}, 2},
        {{2, {}}, {kRuby, 0}, {}, 0},
        {{1, {{kRuby, 120}}}, {kRuby, 5}, {{kRuby, 120}}, 5},
    };
    // Each case is copied, because the pack changes its store.
    for (auto [store, added, after, rest] : cases) {
        BackpackData pack(designTables(), store);
        EXPECT_EQ(pack.testAddData(added, added.num), rest);
        EXPECT_EQ(pack.addData(added, added.num), rest);
        EXPECT_EQ(store.data, after);
    }
}

TEST(ItemStore, RemovingStartsAtTheLastStackAndReturnsWhatIsMissing) {
    StoreRecord store{6, {{kRuby, 99}, {kEmerald, 10}, {kRuby, 60}}};
    BackpackData pack(designTables(), store);
    EXPECT_EQ(pack.testRemoveDataForId(kRuby, 200), 41);
    // The last stack gives its 60 and the first one 90 of its 99.
    EXPECT_EQ(pack.removeDataForId(kRuby, 150), 0);
    EXPECT_EQ(store.data, (Stacks{{kRuby, 9}, {kEmerald, 10}}));
    EXPECT_EQ(pack.removeDataForId(kRuby, 50), 41);
    EXPECT_EQ(store.data, (Stacks{{kEmerald, 10}}));
}

TEST(ItemStore, ATrialCountsItsOwnAddsAndLeavesTheStoreAlone) {
    StoreRecord store{2, {{kRuby, 90}}};
    const BackpackData pack(designTables(), store);
    StoreTrial trial = pack.trial();
    EXPECT_EQ(trial.addData({kEmerald}, 1), 0);
    // Topping up takes 9. The tenth finds no grid, since the trial's emerald already has the
    // second one.
    EXPECT_EQ(trial.addData({kRuby}, 10), 1);
    EXPECT_EQ(store.data, (Stacks{{kRuby, 90}}));
}

TEST(ItemStore, TidyingJoinsOnlyNeighbours) {
    StoreRecord store{9, {{kRuby, 50}, {kRuby, 30}, {kRuby, 40}, {kKnife, 1}, {kKnife, 1}, {kRuby, 10}}};
    BackpackData(designTables(), store).reArrangeData();
    // The first three stacks hold 120, which makes 99 and 21. The knives keep the last 10 apart.
    EXPECT_EQ(store.data, (Stacks{{kRuby, 99}, {kRuby, 21}, {kKnife, 1}, {kKnife, 1}, {kRuby, 10}}));
}

TEST(ItemStore, TheWarehouseHasLargerStacksAndSortsThem) {
    WarehouseRecord store{{4, {{kEmerald, 1}}}};
    WarehoursData warehouse(designTables(), store);
    warehouse.addData({kRuby}, 1000);
    warehouse.addData({kKnife}, 1);
    // Higher ids come first, and for the same id the fuller stack.
    EXPECT_EQ(store.data, (Stacks{{kKnife, 1}, {kEmerald, 1}, {kRuby, 990}, {kRuby, 10}}));
}

} // namespace
} // namespace tolvane
