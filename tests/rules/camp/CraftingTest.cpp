/*
 * Checks how recipes are listed and how goods are made, in a building's queue or by hand. Queueing
 * takes materials and people at once, and collecting later hands over the products and frees the
 * people. Hand-crafting has no queue: it begins by taking materials from the pack and finishes by
 * adding the products and moving the clock. The tests compare stores, people and queues around
 * these calls, and a refusal must leave the game as it was.
 */
#include "rules/camp/Crafting.h"

#include "rules/camp/TestCamp.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using namespace goods;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the listing, so that the tests can check the sorting as well as the choice.
std::vector<int> listed(const Game& game, MakeType type, const RecipeFilter& filter) {
    std::vector<int> ids;
    for (const FormulaRow* row : listRecipes(game, type, filter)) {
        ids.push_back(row->id);
    }
    return ids;
}

TEST(Recipes, AreSortedIntoTabsByTheirProduct) {
    const std::pair<int, std::optional<RecipeTab>> cases[] = {
        {kMachete, RecipeTab::equip},    {10602, RecipeTab::armor},       {10753, RecipeTab::armor},
        {10700, RecipeTab::decorations}, {5000, RecipeTab::consumables},  {9016, RecipeTab::consumables},
        {1000, RecipeTab::materials},    {kBottle, RecipeTab::materials}, {10202, std::nullopt},
    };
    for (const auto& [id, tab] : cases) {
        EXPECT_EQ(tabOf(designTables(), id), tab) << id;
    }
}

TEST(Recipes, AreListedHighestFirstByLevelAndByWhatIsAtHand) {
    TestCamp game{{{kCloth, 1}}, {{kRag, 1}}};
    const RecipeFilter makeable{.tab = RecipeTab::materials, .onlyMakeable = true};
    // Thread takes the rag in the warehouse and a rag takes the cloth in the pack. A workshop
    // reaches both stores, while by hand only the cloth counts.
    EXPECT_THAT(listed(game, MakeType::workShop, makeable), ElementsAre(kThread, kRag));
    EXPECT_THAT(listed(game, MakeType::map, makeable), ElementsAre(kRag)) << "hands don't reach the warehouse";
    EXPECT_THAT(listed(game, MakeType::kitchen, makeable), IsEmpty());
    EXPECT_THAT(listed(game, MakeType::workShop, {.tab = RecipeTab::decorations, .level = 2}), ElementsAre(10701));
}

TEST(Crafting, QueuesFromTheWarehouseFirstAndGivesAllProductsAndThePeopleBackOnce) {
    TestCamp game{{{kGreens, 7}, {kBottledWater, 1}}, {{kGreens, 3}}};
    game.data().idlePeople = 2;
    ASSERT_EQ(queueRecipe(game, Building::kitchen, recipe(kSoup)), std::nullopt);
    EXPECT_THAT(held(game.warehouse()), IsEmpty());
    // Soup takes 4 greens. The 3 in the warehouse go first and the pack gives the last one,
    // leaving 6 of 7.
    EXPECT_EQ(held(game.pack()), (Goods{{kGreens, 6}}));
    EXPECT_EQ(game.data().workPeople, 1);
    EXPECT_THAT(queueOf(game, Building::workshop), IsEmpty());

    game.clock().timeStep(recipe(kSoup).use_time - 1);
    // One minute before the end the entry must still be refused, which pins the exact moment it
    // becomes ready.
    EXPECT_EQ(collectEntry(game, Building::kitchen, 0), MakeRefusal::notDone);
    game.clock().timeStep(1);
    ASSERT_EQ(collectEntry(game, Building::kitchen, 0), std::nullopt);
    EXPECT_EQ(held(game.pack()), (Goods{{kGreens, 6}, {kSoup, 2}, {kBottle, 1}}));
    EXPECT_EQ(game.data().idlePeople, 2);
    EXPECT_EQ(game.data().workPeople, 0);
    EXPECT_THAT(queueOf(game, Building::kitchen), IsEmpty());
}

// All obstacles are set up at the start and removed one by one. Each answer thus shows which check
// comes first while the later obstacles still stand: materials, people, room in the pack, room in
// the queue.
TEST(Crafting, RefusesInOrderAndChangesNothing) {
    TestCamp game{{}, {{kSteel, 4}}};
    game.pack().setMaxPackGridNum(0);
    game.data().workHouseQueue.queue.assign(4, {{.id = kRag}});
    const auto attempt = [&] {
        const std::string before = toJson(game.data());
        const auto refusal = queueRecipe(game, Building::workshop, recipe(kMachete));
        // Works both ways: a refusal must leave the data unchanged, and a success must change it.
        EXPECT_EQ(toJson(game.data()) == before, refusal.has_value());
        return refusal;
    };

    EXPECT_EQ(attempt(), MakeRefusal::materials);
    game.warehouse().addData({kSteel}, 1);
    EXPECT_EQ(attempt(), MakeRefusal::idlePeople);
    game.data().idlePeople = 1;
    EXPECT_EQ(attempt(), MakeRefusal::packRoom);
    game.pack().setMaxPackGridNum(1);
    // The queue holds 4 entries where 3 are the limit, so a check for exactly 3 would let this one
    // through.
    EXPECT_EQ(attempt(), MakeRefusal::queueRoom) << "longer than its level allows";
    game.data().workHouseQueue.queue.resize(3);
    EXPECT_EQ(attempt(), MakeRefusal::queueRoom);
    game.data().workHouseQueue.queue.resize(2);
    EXPECT_EQ(attempt(), std::nullopt) << "a level-1 workshop makes a level-5 recipe";
}

TEST(Crafting, NeedsRoomForAllProductsTogether) {
    TestCamp game{{{kGreens, 8}, {kBottledWater, 2}}};
    game.data().idlePeople = 2;
    ASSERT_EQ(queueRecipe(game, Building::kitchen, recipe(kSoup)), std::nullopt);
    game.clock().timeStep(60);
    // Greens and water fill two of the three grids, so one is free, but soup and bottle need one
    // each. Queueing would use up all 4 greens and the water, yet it is refused, so room is judged
    // before the materials leave the pack.
    game.pack().setMaxPackGridNum(3);

    EXPECT_EQ(queueRecipe(game, Building::kitchen, recipe(kSoup)), MakeRefusal::packRoom);
    EXPECT_EQ(beginHandCraft(game, recipe(kSoup)), MakeRefusal::packRoom);
    EXPECT_EQ(collectEntry(game, Building::kitchen, 0), MakeRefusal::packRoom);
    EXPECT_EQ(held(game.pack()), (Goods{{kGreens, 4}, {kBottledWater, 1}}));
    EXPECT_EQ(game.data().workPeople, 1);
}

TEST(Crafting, NeedsAMaterialThatIsListedTwiceTwice) {
    TestCamp game{{{kCloth, 3}}};
    game.data().idlePeople = 1;
    FormulaRow twice = recipe(kRag);
    twice.materials = {kCloth, kCloth};
    // Either line alone is covered by the 3 cloths, but together they need 4. A check line by line
    // would wrongly pass.
    twice.materials_num = {2, 2};
    EXPECT_FALSE(isMakeable(game, twice, MakeType::map));
    EXPECT_EQ(beginHandCraft(game, twice), MakeRefusal::materials);
    EXPECT_EQ(queueRecipe(game, Building::workshop, twice), MakeRefusal::materials);
}

TEST(Crafting, ByHandUsesThePackAloneAndTakesTime) {
    TestCamp game{{{kRag, 1}}, {{kRag, 5}}};
    const int start = game.clock().getTime();
    const auto food = game.member(2).getAttribute().food;

    ASSERT_EQ(beginHandCraft(game, recipe(kThread)), std::nullopt);
    EXPECT_THAT(held(game.pack()), IsEmpty());
    finishHandCraft(game, recipe(kThread));
    EXPECT_EQ(game.saved().backpackData.data.at(0), ItemStack::fromRow(game.tables(), kThread, 50));
    EXPECT_EQ(game.clock().getTime(), start + 60);
    EXPECT_LT(game.member(2).getAttribute().food, food);
    // The 5 rags in the warehouse are still there, but hands can't use them.
    EXPECT_EQ(beginHandCraft(game, recipe(kThread)), MakeRefusal::materials);
}

} // namespace
} // namespace tolvane
