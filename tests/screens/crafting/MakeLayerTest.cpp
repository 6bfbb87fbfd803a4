/*
 * Tests the crafting screen as a player uses it: pick a tab and a filter, tap a recipe, look at
 * its materials, then make it. A workshop job draws on pack and warehouse together and waits in a
 * queue until it is collected, while hand crafting runs behind a bar and pays from the pack alone.
 * Stock texts, prompts, lists and saves tell what happened. The last tests visit the storage
 * screen in between, to see that the list follows the pack.
 */
#include "screens/crafting/MakeLayer.h"

#include "engine/ui/CheckBox.h"
#include "rules/camp/TestCamp.h"
#include "screens/common/LoadingScene.h"
#include "screens/common/Palette.h"
#include "screens/crafting/QueueLayer.h"
#include "screens/inventory/ItemCell.h"
#include "screens/inventory/ItemInfoLayer.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using namespace goods;
using testing::ElementsAre;
using testing::IsEmpty;

std::string cell(int id) {
    return ItemCell::nameFor(id);
}

std::vector<int> listed(const Session& game) {
    std::vector<int> ids;
    // Ids come back in the order the cells are found, which the ElementsAre checks rely on.
    for (const ItemCell* shown : game.all<ItemCell>()) {
        ids.push_back(shown->data()->id);
    }
    return ids;
}

TEST(MakeLayer, ShowsTheWidgetsOfItsType) {
    Session game{saveWith(atCampsite)};
    for (const MakeType type : {MakeType::kitchen, MakeType::workShop, MakeType::map}) {
        game.open<MakeLayer>(type);
        EXPECT_TRUE(game.find<CheckBox>(type == MakeType::kitchen ? "consumables" : "equip").isSelected());
        EXPECT_EQ(game.shows("stoMeat"), type == MakeType::kitchen);
        EXPECT_EQ(game.canTap("quene"), type != MakeType::map);
        EXPECT_EQ(game.canTap("check3"), type != MakeType::map);
        game.tap("make");
        EXPECT_EQ(game.prompt(), "请选择一个制作项");
        EXPECT_FALSE(game.tap("closeBtn").shows<MakeLayer>());
    }
}

TEST(MakeLayer, FiltersByTabLevelAndStock) {
    Session game{saveWith(atCampsite, holding({{kSteel, 2}}, {{kSteel, 3}}))};
    game.tap("workhouse");
    EXPECT_THAT(listed(game), ElementsAre(10752, kMachete));
    // Tapping a selected check again must leave it on, as with radio buttons; check0 goes off in
    // exchange.
    game.tap("check5").tap("check5");
    EXPECT_TRUE(game.find<CheckBox>("check5").isSelected());
    EXPECT_FALSE(game.find<CheckBox>("check0").isSelected());
    EXPECT_THAT(listed(game), ElementsAre(kMachete));
    game.tap("armor");
    EXPECT_TRUE(game.shows("noneMakeable"));
    game.tap("show");
    EXPECT_THAT(listed(game), ElementsAre(10655));

    game.tap(cell(10655)).tap("make");
    EXPECT_EQ(game.prompt(), "材料不足");
    EXPECT_EQ(game.find<Label>("material1011/stock").style().color, kShortRed);
    // This tab has no recipes at all, which reads differently from having none that can be made.
    EXPECT_TRUE(game.tap("decorations").shows("noRecipes"));
}

TEST(MakeLayer, TellsAboutARecipeAndItsMaterials) {
    Session game{saveWith(atCampsite)};
    game.tap("workhouse");
    game.tap("materials").tap("show").hold(game.find(cell(kThread)), 0.4);
    EXPECT_TRUE(game.shows<ItemInfoLayer>());
    EXPECT_FALSE(game.tapAt({20, 20}).shows("itemInfo")) << "a hold selects nothing";

    // Under an hour is shown in minutes, longer times in hours with a decimal if needed; 48 hours
    // do not turn into days.
    for (const auto& [id, time] :
         {std::pair{kRag, "10分钟"}, {1034, "1.7小时"}, {1029, "48小时"}, {kThread, "1小时"}}) {
        EXPECT_EQ(game.tap(cell(id)).text("useTime"), time);
    }
    // The loop ended on kThread, so its recipe is still the selected one.
    EXPECT_EQ(game.text("itemInfo/name"), "线");
    EXPECT_EQ(game.text("getNum"), "50");
    for (const char* icon : {"itemInfo/icon", "material1037"}) {
        EXPECT_TRUE(game.tap(icon).shows<ItemInfoLayer>());
        game.tapAt({20, 20});
    }
}

TEST(MakeLayer, QueuesARecipeThatIsCollectedAfterARestartAndASleep) {
    Session game{saveWith(atCampsite, idlePeople(2), holding({{kCloth, 1}}, {{kCloth, 1}}))};
    game.tap("workhouse");
    game.tap("materials").tap(cell(kRag));
    // Held over needed: one cloth in the pack and one in the warehouse, against the one that the
    // recipe takes.
    EXPECT_EQ(game.text("material1040/stock"), "2/1");
    (void)game.takeSounds();
    // Earlier sounds have been thrown away, so the check below sees those of this tap alone.
    game.tap("make");
    EXPECT_EQ(game.prompt(), "成功添加到制作队列");
    EXPECT_THAT(game.takeSounds(), ElementsAre("make_things"));
    EXPECT_EQ(game.text("material1040/stock"), "1/1");
    // Spends the last cloth, so under the filter the recipe leaves the list and loses its
    // selection.
    game.tap("make");
    EXPECT_THAT(listed(game), IsEmpty());
    EXPECT_FALSE(game.shows("itemInfo"));
    game.tap("closeBtn");

    // Reopening the saved game proves that the queue was stored; the sleep then runs past the end
    // of both jobs.
    game.restart().tap("housing").tap("sleepBtn").wait(2.1).tap("ok").tap("closeBtn");
    game.tap("workhouse");
    game.tap("materials").tap("quene");
    EXPECT_FALSE(game.canTap("armor"));
    EXPECT_EQ(game.text("slot2/num"), "x3");
    // Takes the later slot first, so this tap cannot shift the job that the next one wants.
    game.tap("slot2").tap("slot1");
    EXPECT_EQ(game.text("makeInfotext"), "制作队列:0/3");
    EXPECT_FALSE(game.tap("closeBtn").shows<QueueLayer>());
    EXPECT_THAT(listed(game), testing::Contains(kThread)) << "the list sees what was collected";
    EXPECT_TRUE(game.canTap("make"));

    game.tap("closeBtn");
    EXPECT_EQ(game.saved().idlePeople, 2);
    // Two jobs of three rags each, in one stack.
    EXPECT_EQ(game.saved().backpackData.data.at(0).num, 6);
}

TEST(MakeLayer, PagesItsQueueAndKeepsWhatCannotBeCollected) {
    Session game{saveWith(atCampsite, atTime(1, 10), holding({{kMachete, 1}}), [](Game& start) {
        // The clock stands at 10:00, minute 600. Three soups need 125 minutes more, shown as
        // 02:05, and the fourth is ready; the machete fills the single pack slot, so that soup
        // cannot be taken.
        start.data().kitMakeQueue.queue.assign(3, {{.id = kSoup, .endTime = 600 + 125}});
        start.data().kitMakeQueue.queue.push_back({{.id = kSoup, .endTime = 600}});
        start.pack().setMaxPackGridNum(1);
    })};
    game.tap("kitchen");
    game.tap("quene").tap("slot3");
    EXPECT_EQ(game.text("slot3/time"), "02:05");
    EXPECT_EQ(game.prompt(), "正在制作中");
    // A page holds three slots, so the fourth cannot be reached before the drag.
    EXPECT_FALSE(game.canTap("slot4"));

    const Vec2 from = game.find("slot2").screenRect().centre();
    game.drag(from, from - Vec2{140, 0}).wait(1);
    EXPECT_EQ(game.text("pageText"), "2/2");
    EXPECT_EQ(game.tap("slot4").text("slot4/time"), "领取");
    EXPECT_EQ(game.prompt(), "背包已满");
    EXPECT_EQ(game.data().kitMakeQueue.queue.size(), 4U);
}

TEST(MakeLayer, HandCraftsBehindItsBarOnTheMapAndInCamp) {
    for (const auto where : {pastTheGuide, atCampsite}) {
        Session game{saveWith(where, atTime(1, 10), holding({{kRag, 1}}, {{kRag, 9}}))};
        game.tap("makeBtn");
        game.tap("materials").tap(cell(kThread));
        // The nine rags in the warehouse do not count here, not even in camp.
        EXPECT_EQ(game.text("material1037/stock"), "1/1");
        // The bar is still running at 1.8 seconds and done by 2.1.
        game.tap("make").wait(1.8);
        EXPECT_THAT(held(game.game().pack()), IsEmpty());
        EXPECT_EQ(game.text("material1037/stock"), "0/1") << "paid when the bar starts";
        EXPECT_FALSE(game.canTap("closeBtn"));

        game.wait(0.3);
        EXPECT_EQ(game.prompt(), "制作成功");
        EXPECT_EQ(game.saved().gameTime, 11 * 60);
        EXPECT_EQ(held(game.game().pack()), (Goods{{kThread, 50}}));
        EXPECT_FALSE(game.shows("itemInfo"));
    }
}

TEST(MakeLayer, HandCraftingIntoATideKeepsTheProduct) {
    Session game{saveWith(atCampsite, atTime(7, 12, 30), holding({{kRag, 1}}))};
    game.tap("makeBtn");
    // The hour of work runs from 12:30 to 13:30 on day 7; the product must be saved by the time
    // the loading screen shows.
    game.tap("materials").tap(cell(kThread)).tap("make").wait(2.1);
    EXPECT_TRUE(game.shows<LoadingScene>());
    EXPECT_EQ(game.saved().backpackData.data.at(0).id, kThread);
}

TEST(MakeLayer, FollowsWhatTheStorageScreenDoesToThePack) {
    for (const MakeType type : {MakeType::kitchen, MakeType::map}) {
        Session game{saveWith(atCampsite, idlePeople(1), holding({{kGreens, 4}, {kBottledWater, 1}}))};
        game.open<MakeLayer>(type);
        game.tap("consumables").tap(cell(kSoup));
        game.tap("stroage").tap(cell(kGreens)).tap("closeBtn");
        EXPECT_THAT(listed(game), ElementsAre(kSoup)) << "what was only staged is back";

        // Committed this time: the soup needs four greens and the pack has none left, yet the
        // recipe stays selected, so make answers with a lack of materials.
        game.tap("stroage").tap(cell(kGreens)).tap("storage").tap("closeBtn");
        EXPECT_THAT(listed(game), IsEmpty());
        EXPECT_EQ(game.text("material5000/stock"), "0/4");
        if (type == MakeType::kitchen) {
            EXPECT_EQ(game.text("stoMeat"), "4");
        }
        game.tap("make");
        EXPECT_EQ(game.prompt(), "材料不足");
    }
}

TEST(MakeLayer, AFilteredListAsksForPeopleBeforeTheMaterialsThatHaveLeftSince) {
    Session game{saveWith(atCampsite, idlePeople(0), holding({{kGreens, 4}, {kBottledWater, 1}}))};
    game.tap("kitchen").tap(cell(kSoup));
    game.tap("stroage").tap(cell(kGreens)).tap("storage").tap("closeBtn");
    // Both refusals below must change nothing in the game, whichever check comes first.
    const std::string before = toJson(game.game().data());
    game.tap("make");
    EXPECT_EQ(game.prompt(), "没有空闲人口供使用");
    game.tap("show").tap("make");
    EXPECT_EQ(game.prompt(), "材料不足") << "the whole list is asked for the materials first";
    EXPECT_EQ(toJson(game.game().data()), before);
}

} // namespace
} // namespace tolvane
