/*
 * Checks the screens that move goods between the pack and another store. A tap on a pack cell
 * moves its stack across; a tap on a stored stack may open a number picker first. The warehouse
 * takes goods at once, whereas the kitchen and weapon stores stage them until the storage button
 * commits them, and closing the weapon store gives back what is still staged.
 */
#include "engine/graphics/Progress.h"
#include "rules/camp/TestCamp.h"
#include "screens/crafting/WeaStorageLayer.h"
#include "screens/inventory/ItemCell.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using namespace goods;

// The same item can lie in both grids, so the grid's name goes before the cell's.
std::string packCell(int id) {
    return "packGrid/" + ItemCell::nameFor(id);
}

std::string storeCell(int id) {
    return "storeGrid/" + ItemCell::nameFor(id);
}

TEST(WarehouseLayer, MovesStacksBothWaysAndSavesOnClosing) {
    Session game{saveWith(atCampsite, holding({{kMachete, 1}, {kSoup, 7}}, {{kStone, 5}}))};
    game.game().pack().setMaxPackGridNum(6);
    game.tap("warehouse");
    game.tap(packCell(kSoup)).tap(packCell(kMachete));
    EXPECT_EQ(game.text("wareNum"), "3/42");
    EXPECT_EQ(game.text("packNum"), "0/6");

    // The single machete moves at once, the soups go through the picker: five of seven are taken
    // and two stay.
    game.tap(storeCell(kMachete)).tap(storeCell(kSoup)).tap("addBtn").tap("okBtn");
    game.tap(storeCell(kStone)).tap("closeBtn");
    EXPECT_EQ(game.text("packNum"), "2/6") << "that closed the picker, and took nothing";
    game.tap("closeBtn");

    game.restart();
    EXPECT_EQ(held(game.game().pack()), (Goods{{kMachete, 1}, {kSoup, 5}}));
    EXPECT_EQ(held(game.game().warehouse()), (Goods{{kSoup, 2}, {kStone, 5}}));
}

TEST(WarehouseLayer, MovesWhatFitsAndNamesTheStoreThatIsFull) {
    // One slot holds 300 greens in the warehouse and 30 in the pack: 20 of the 30 fit in, and
    // later 20 come back to join the 10 that stayed.
    Session game{saveWith(atCampsite, holding({{kGreens, 30}}, {{kGreens, 280}}))};
    game.game().pack().setMaxPackGridNum(1);
    game.game().warehouse().setMaxPackGridNum(1);
    game.tap("warehouse");
    game.tap(packCell(kGreens));
    EXPECT_EQ(game.prompt(), "仓库已满");
    EXPECT_EQ(held(game.game().pack()), (Goods{{kGreens, 10}}));

    game.tap(storeCell(kGreens)).tap("okBtn");
    EXPECT_EQ(game.prompt(), "背包已满");
    EXPECT_EQ(held(game.game().warehouse()), (Goods{{kGreens, 280}}));
}

TEST(StorageLayer, StocksTheKitchenAndSaysWhichVesselsAreLost) {
    Session game{saveWith(atCampsite, holding({{kBottledWater, 10}, {kStone, 1}}))};
    game.game().pack().setMaxPackGridNum(2);
    game.tap("kitchen").tap("stroage");
    game.tap(packCell(kStone));
    EXPECT_EQ(game.prompt(), "提交失败");

    game.tap(packCell(kBottledWater));
    EXPECT_EQ(game.text("packNum"), "1/2");
    // Takes part of the water back, so stone and water fill both pack slots and the empty bottles
    // have nowhere to go.
    game.tap(storeCell(kBottledWater)).tap("okBtn").tap("storage");
    EXPECT_EQ(game.prompt(), "背包已满,使用瓶装水得到的空瓶被丢弃");
    EXPECT_EQ(game.text("waterText"), "30/100");
    EXPECT_EQ(game.find<ProgressBar>("waterBar").percent(), 30);
    EXPECT_FALSE(game.shows(storeCell(kBottledWater)));
}

TEST(WeaStorageLayer, ConvertsWhatIsCommittedAndGivesTheRestBackBeforeItsCallback) {
    Session game{saveWith(atCampsite, holding({{kGrenade, 4}, {kMachete, 1}, {kSoup, 1}}))};
    Goods seenByCallback;
    game.open<WeaStorageLayer>([&] { seenByCallback = held(game.game().pack()); });
    game.tap(packCell(kSoup));
    EXPECT_EQ(game.prompt(), "提交失败");
    game.tap(packCell(kGrenade)).tap("storage");
    // Four grenades give 8, two points each.
    EXPECT_EQ(game.text("weaponText"), "8/20");

    game.tap(packCell(kMachete)).tap("closeBtn");
    EXPECT_EQ(seenByCallback, (Goods{{kSoup, 1}, {kMachete, 1}}));
    EXPECT_EQ(game.data().defenseData.weaponValue, 8);
    // Closing this screen does not save, unlike closing the warehouse.
    EXPECT_EQ(game.saved().defenseData.weaponValue, 0);
}

} // namespace
} // namespace tolvane
