/*
 * Checks how loot and gathered goods reach the pack, and what stays behind when there is no room.
 * The loot list and the collection record belong to the test or the game and are changed by the
 * open screen, so they can be examined afterwards. Gathering opens the loot screen once its bar
 * has run, and takes game time, stock and, for water, a container. Tests with a limited pack set
 * its free cells exactly, because the refusals depend on them.
 */
#include "screens/inventory/CollectLayer.h"
#include "screens/inventory/PickUpLayer.h"
#include "screens/map/MapObject.h"
#include "support/Explorer.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

constexpr int kBallast = 1029;

// Builds a change that fills the pack until `count` cells are free. It relies on each ballast item
// taking a cell of its own. The free cells are counted when the change runs, so stacks added by
// later changes use up what it left.
std::function<void(Game&)> freeGrids(int count) {
    return [count](Game& game) { game.pack().addData({kBallast}, game.pack().freeGrids() - count); };
}

/// Waits for the bar, and takes all that the gathering yields.
void gatherOnce(Session& game) {
    game.tap("collect").wait(GUtils::kProgressSeconds + 0.1).tap("getAllBtn").tap("leaveBtn");
}

TEST(PickUpLayer, WhatDoesNotFitStaysInItsPlace) {
    // The empty entry in the middle must survive the taking, since an entry's index is its place
    // on the screen.
    LootList loot{ItemStack{1055, 5}, std::nullopt, ItemStack{10250, 3}, ItemStack{5007, 2}};
    Session game{saveWith(pastTheGuide, freeGrids(1))};
    bool hasLeft = false;
    game.open<PickUpLayer>(loot, [&] { hasLeft = true; });

    // One cell is free and each piece needs its own, so one of the three goes over and the prompt
    // reports the rest.
    EXPECT_EQ(game.tap("PickUpView/item10250").text("prompt"), "背包已满");
    EXPECT_EQ(game.text("PickUpView/item10250/text"), "2");

    // Frees one cell again, and waits until the old prompt is gone so that the next one is surely
    // new.
    game.tap("packGrid/item5026").tap("Pack-Discard").wait(3);
    std::ignore = game.takeSounds();
    EXPECT_EQ(game.tap("getAllBtn").text("prompt"), "背包已满");
    EXPECT_THAT(game.takeSounds(), ElementsAre("all_get"));
    EXPECT_EQ(loot, (LootList{ItemStack{1055, 5}, std::nullopt, ItemStack{10250, 2}, std::nullopt}))
        << "the last entry has the first claim";
    EXPECT_TRUE(game.shows("packGrid/item5007"));

    EXPECT_FALSE(game.tap("leaveBtn").shows<PickUpLayer>());
    EXPECT_TRUE(hasLeft);
}

TEST(PickUpLayer, DiscardsTheStackUnderTheFingerOfAScrolledPack) {
    const auto longPack = [](Game& game) { game.pack().setMaxPackGridNum(50); };
    LootList loot;
    // Two cells are left free and the two stacks then fill them, so discarding one stack must
    // leave exactly one free cell.
    Session game{saveWith(pastTheGuide, longPack, freeGrids(2), inPack(1055, 30), inPack(1007, 4))};
    game.open<PickUpLayer>(loot);

    // Scrolling first makes a cell's place on the screen differ from its place in the pack; the
    // discard has to hit the stack that was touched.
    game.drag({540, 300}, {540, 1000}).tap("item1055").tap("Pack-Discard");
    EXPECT_EQ(game.game().pack().getDataNumForId(1055), 0);
    EXPECT_EQ(game.game().pack().freeGrids(), 1);
}

TEST(PickUpLayer, AHalfEmptiedBoxKeepsTheRestThroughARestart) {
    Session game{saveWith(pastTheGuide, arrivingAt("map_2.tmx", 1001))};
    const auto openBox = [&] {
        Explorer{game}.use("box");
        game.waitUntil([&] { return game.shows<PickUpLayer>(); });
    };
    // Filling all boxes alike makes it irrelevant which one is the nearest.
    for (TreasureRecord& box : game.game().mapEvents().getTreasuresData()) {
        box.data = {ItemStack{1055, 5}, ItemStack{5007, 2}};
    }
    const std::size_t boxes = game.game().mapEvents().getTreasuresData().size();
    openBox();
    const Rect place = game.find("PickUpView/item5007").screenRect();
    game.tap("PickUpView/item1055").tap("leaveBtn");

    // The loot screen itself doesn't save; the backpack does.
    game.tap("backpackBtn").tap("closeBtn");
    game.restart();
    openBox();
    EXPECT_FALSE(game.shows("PickUpView/item1055"));
    // The remaining item keeps its old place after the restart, so the gap before it was saved as
    // well.
    EXPECT_EQ(game.find("PickUpView/item5007").screenRect(), place);
    game.tap("getAllBtn").tap("leaveBtn");
    EXPECT_EQ(game.game().mapEvents().getTreasuresData().size(), boxes - 1);
}

TEST(CollectLayer, GathersByHandAndWithAToolAndTheStockGrowsBack) {
    Session game{saveWith(pastTheGuide, atTime(2, 8), arrivingAt("map_2.tmx", 1001), inPack(10003, 1))};
    Explorer{game}.use("collect_1");
    const int start = game.data().gameTime;
    EXPECT_EQ(game.text("storeNum"), "30");
    EXPECT_EQ(game.text("takeTime") + game.text("timeDanwei"), "1小时");
    EXPECT_FALSE(game.canTap("tool1") || game.shows("tool4"));

    // By hand it takes an hour and brings 5 of 1003; with the tool it takes 30 minutes and brings
    // 5 of 1079. That makes 90 minutes, and a stock of 30 falls to 20.
    gatherOnce(game);
    game.tap("tool2");
    EXPECT_EQ(game.text("takeTime") + game.text("timeDanwei"), "30分钟");
    gatherOnce(game);
    EXPECT_EQ(game.game().pack().getDataNumForId(1003), 5);
    EXPECT_EQ(game.game().pack().getDataNumForId(1079), 5);
    EXPECT_EQ(game.data().gameTime, start + 90);
    EXPECT_EQ(game.text("storeNum"), "20");

    game.tap("close");
    game.restart();
    Explorer{game}.use("collect_1");
    EXPECT_EQ(game.text("storeNum"), "20");
    game.tap("close");
    // Seven days in minutes, enough for the stock to be full again.
    game.data().gameTime += 7 * 24 * 60;
    Explorer{game}.use("collect_1");
    EXPECT_EQ(game.text("storeNum"), "30");
}

TEST(CollectLayer, AToolThatIsThrownAwayStopsWorking) {
    CollectRecord grove{.id = 1};
    Session game{saveWith(pastTheGuide, inPack(10003, 1))};
    game.open<CollectLayer>(grove);
    // The tool is thrown away from the pack shown on the loot screen, and the goods are left
    // there. Back on the collection screen its marker must be gone and the time must be given in
    // hours again.
    game.tap("tool2").tap("collect").wait(2.1).tap("item10003").tap("Pack-Discard").tap("leaveBtn");
    EXPECT_FALSE(game.shows("marker") || game.canTap("tool2"));
    EXPECT_EQ(game.text("timeDanwei"), "小时");

    gatherOnce(game);
    EXPECT_EQ(game.game().pack().getDataNumForId(1003), 5);
    EXPECT_EQ(game.game().pack().getDataNumForId(1079), 0) << "what was left on the loot screen is gone";
}

TEST(CollectLayer, WaterTakesOneContainerEachTime) {
    CollectRecord pond{.id = 3};
    Session game{saveWith(pastTheGuide, inPack(3000, 2))};
    game.open<CollectLayer>(pond);
    EXPECT_EQ(game.text("season"), "春 夏 秋 ");
    EXPECT_EQ(game.text("tool1/text"), "2");
    // Having containers is not enough: until one is chosen, the button just asks for it.
    EXPECT_EQ(game.tap("collect").text("prompt"), "选择取一个水容器");

    game.tap("tool1");
    std::ignore = game.takeSounds();
    gatherOnce(game);
    EXPECT_THAT(game.takeSounds(), ElementsAre("collect_water", "all_get"));
    // Each round turns one container into one filled bottle, so two rounds use up both, and the
    // third attempt gets a different prompt from the first.
    gatherOnce(game);
    EXPECT_EQ(game.game().pack().getDataNumForId(5037), 2);
    EXPECT_EQ(game.tap("collect").text("prompt"), "没有取水容器");
}

} // namespace
} // namespace tolvane
