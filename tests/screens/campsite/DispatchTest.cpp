/*
 * Plays the life of an expedition from its set-up through the list of those under way to the
 * settlement. The tests prepare people, provisions or running missions in a save, then drive the
 * screens by their buttons and compare texts and live data. What the set-up sends appears as a row
 * of the list, and settling that row brings the people back.
 */
#include "engine/ui/ListView.h"
#include "screens/campsite/DispatchDepart.h"
#include "screens/campsite/DispatchEnd.h"
#include "screens/common/Palette.h"
#include "support/CampSaves.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

std::size_t rows(const Session& game) {
    return game.find<ListView>("dispatchView").rows().size();
}

} // namespace

TEST(DispatchDepart, SendsNobodyWhilePeopleFoodOrWaterFallShort) {
    // Each row lacks one thing: three people need six food and six water, so two people, no food,
    // or five water is too little. The slider that falls short is the one coloured.
    const std::pair<Outfit, std::string> shortages[] = {
        {{2, 0, 6, 6}, "itemPeople"}, {{3, 0, 0, 6}, "itemFood"}, {{3, 0, 6, 5}, "itemWater"}};
    for (const auto& [have, slider] : shortages) {
        SCOPED_TRACE(slider);
        Session game{saveWith(atCampsite, idlePeople(have.people), inKitchen(have.food, have.water))};
        game.tap("dispatch").tap("dispatch");
        EXPECT_EQ(game.find<Label>(slider + "/num").style().color, kShortRed);
        EXPECT_EQ(game.text("rate"), "信心+0%");
        EXPECT_TRUE(game.tap("goBtn").shows<DispatchDepart>());
        EXPECT_TRUE(game.data().dispatchData.empty());
    }
}

TEST(DispatchDepart, AnotherMissionResetsTheSlidersAndShowsItsOwnRewards) {
    Session game{saveWith(atCampsite, buildingsAt(3), idlePeople(8), inKitchen(30, 30))};
    game.tap("dispatch").tap("dispatch");
    EXPECT_EQ(game.text("rate"), "信心+60%");
    EXPECT_EQ(game.tap("itemPeople/add").tap("itemPeople/add").tap("itemPeople/add").text("rate"), "信心+120%");
    EXPECT_FALSE(game.canTap("itemWeapon/add"));
    EXPECT_FALSE(game.canTap("leftBtn"));

    // The fourth tap makes seven people. Reading six after the change of mission shows that the
    // sliders were reset and not carried over.
    game.tap("itemPeople/add").tap("rightBtn").wait(1).tap("mission5");
    EXPECT_EQ(game.text("pageName"), "药草采集1");
    EXPECT_EQ(game.text("itemPeople/num"), "6/8");
    EXPECT_EQ(game.text("itemFood/num"), "24/30");
    EXPECT_TRUE(game.shows("mission5/selected"));
    EXPECT_FALSE(game.shows("mission1/selected"));
    EXPECT_FALSE(game.shows("prize2"));

    // A drag that begins on a picture turns the page, and selects nothing.
    game.drag({540, 1570}, {390, 1570}).wait(1);
    EXPECT_EQ(game.text("pageName"), "药草采集1");
    EXPECT_FALSE(game.canTap("rightBtn"));
    game.tap("mission9");
    EXPECT_EQ(game.text("prize1/text"), "150");
    EXPECT_EQ(game.text("prize3/text"), "20");
    EXPECT_EQ(game.text("rate"), "信心+0%");

    game.tap("leftBtn").wait(1).tap("mission6").tap("itemWater/add").tap("goBtn");
    EXPECT_EQ(game.text("location"), "收集木材2");
    EXPECT_EQ(game.text("remainTime"), "剩余时间:48:00");
    EXPECT_EQ(game.text("food"), "食物:24");
    EXPECT_EQ(game.text("water"), "水:25");
    EXPECT_EQ(game.text("rish"), "成功率:60%");
    EXPECT_FALSE(game.shows("settlement"));
    EXPECT_FALSE(game.shows("emptyList"));
}

TEST(DispatchLayer, OpensNoSetUpWhileEveryMissionIsTaken) {
    const Outfit outfit{3, 0, 6, 6};
    // The last number is the time left: 307 reads as 05:07, since 5 × 60 + 7 = 307.
    Session game{saveWith(atCampsite, onMission(1, outfit, 1), onMission(2, outfit), onMission(3, outfit),
                          onMission(4, outfit, 307))};
    game.tap("dispatch").tap("dispatch");
    EXPECT_EQ(game.prompt(), "没有任务可以派遣");
    EXPECT_FALSE(game.shows<DispatchDepart>());
    EXPECT_EQ(rows(game), 4);
    EXPECT_EQ(game.text("remainTime"), "剩余时间:05:07");
}

TEST(DispatchEnd, KeepsTheExpeditionWhenClosedOrWhenTheWarehouseIsFull) {
    Session game{saveWith(atCampsite, onMission(1, {6, 0, 10, 10}))};
    game.tap("dispatch").tap("settlement").tap("closeBtn");
    // A closed settlement leaves its row out of the list for now, but the expedition is not lost:
    // opening the list again brings it back.
    EXPECT_EQ(rows(game), 0);
    EXPECT_FALSE(game.shows("emptyList"));

    const int grids = game.game().warehouse().getMaxPackGridNum();
    // Total less free is what is in use, and one more leaves a single free grid. With 50 grids and
    // 48 free that gives 3, too few for the loot.
    game.game().warehouse().setMaxPackGridNum(grids - game.game().warehouse().freeGrids() + 1);
    game.tap("closeBtn").tap("dispatch").tap("settlement").tap("ok");
    EXPECT_EQ(game.prompt(), "仓库已满");
    EXPECT_EQ(game.data().goOutPeople, 6);

    game.game().warehouse().setMaxPackGridNum(grids);
    // The refused settlement stayed open, so ok can be tried again once there is room.
    EXPECT_FALSE(game.tap("ok").shows<DispatchEnd>());
    EXPECT_EQ(game.saved().goOutPeople, 0);
}

} // namespace tolvane
