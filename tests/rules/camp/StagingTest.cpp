/*
 * Checks the staging area, where goods from the pack wait to be turned into kitchen supplies or
 * weapon stock. Staging takes them out of the pack, and from there they either go back or are
 * converted by a commit. A commit caps the supplies, returns empty vessels to the pack and reports
 * those that found no room.
 */
#include "rules/camp/Staging.h"

#include "rules/camp/TestCamp.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using namespace goods;
using enum Staging::Target;

TEST(Staging, AcceptsOnlyWhatConverts) {
    Tables tables = designTables();
    ItemRow dry = tables.GItemData.at(kGreens);
    // Removes the field altogether, since its presence and not its value decides what the kitchen
    // accepts.
    dry.water_conversion.reset();
    tables.GItemData.put(dry);
    TestCamp game{{}, {}, tables};
    const Staging food{game, kitchen};
    const Staging arms{game, weapons};

    EXPECT_TRUE(food.accepts({kTinnedMeat})) << "no water points, but it has the field";
    EXPECT_FALSE(food.accepts({kGreens}));
    EXPECT_FALSE(food.accepts({kMachete}));
    EXPECT_TRUE(arms.accepts({kMachete}));
    EXPECT_TRUE(arms.accepts({kGrenade}));
    EXPECT_FALSE(arms.accepts({kTinnedMeat}));
}

TEST(Staging, KeepsAnEntryForEachMoveAndGivesBackFromTheLast) {
    TestCamp game{{{kSoup, 12}}};
    const std::vector<ItemStack> before = game.pack().getData();
    Staging staging{game, kitchen};
    staging.stage(before[0]);
    staging.stage(before[1]);
    EXPECT_EQ(held(staging.store()), (Goods{{kSoup, 10}, {kSoup, 2}}));

    // The 12 soups lie in entries of 10 and 2. Moving 3 empties the last entry and takes one from
    // the first, though the stack passed in is the first one.
    EXPECT_EQ(staging.store().moveTo(game.pack(), before[0], 3), 0);
    EXPECT_EQ(held(staging.store()), (Goods{{kSoup, 9}}));
    staging.giveBack();
    EXPECT_EQ(game.pack().getData(), before);
    EXPECT_EQ(game.data().kitMakeQueue.storageFood, 0);
}

TEST(Staging, ConvertsUpToTheCapAndReturnsVessels) {
    TestCamp game{{{kBottledWater, 10}, {kTinnedMeat, 5}}};
    KitchenRecord& store = game.data().kitMakeQueue;
    store.storageFood = 90;
    Staging staging{game, kitchen};
    staging.stage({kBottledWater, 5});
    staging.stage({kBottledWater, 5});
    staging.stage({kTinnedMeat, 5});

    EXPECT_TRUE(staging.commit().empty());
    EXPECT_EQ(store.storageFood, 100);
    // Ten bottles at 6 water each give 60. Food stops at the cap of 100.
    EXPECT_EQ(store.storageWater, 60);
    EXPECT_EQ(game.pack().getDataNumForId(kBottle), 10);

    store.storageWater = 150;
    staging.commit();
    EXPECT_EQ(store.storageWater, 100) << "what a higher level held is cut, also with nothing staged";
    // The number of bottles stays at 10, so the second commit did not convert the earlier goods
    // again.
    EXPECT_EQ(game.pack().getDataNumForId(kBottle), 10);
}

TEST(Staging, ConvertsEvenWhenTheVesselsAreLost) {
    TestCamp game{{{kBottledWater, 3}}};
    game.pack().setMaxPackGridNum(1);
    Staging staging{game, kitchen};
    staging.stage({kBottledWater, 3});
    // The bottle moved back fills the only grid, so the two vessels from the commit have nowhere
    // to go. The 2 bottles still staged give 12 water all the same.
    staging.store().moveTo(game.pack(), {kBottledWater}, 1);

    EXPECT_THAT(staging.commit(), testing::ElementsAre(testing::FieldsAre(kBottledWater, kBottle)));
    EXPECT_EQ(game.data().kitMakeQueue.storageWater, 12);
}

} // namespace
} // namespace tolvane
