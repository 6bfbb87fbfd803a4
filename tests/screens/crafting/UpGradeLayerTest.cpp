/*
 * Drives the upgrade dialog through a simulated session and checks its labels, its prompts and the
 * building level that results. The first test opens the dialog directly for five buildings and
 * clears one obstacle at a time, so the same button gets one step further with each tap. The
 * second reaches the dialog from the building screens, and checks that the screen beneath is
 * blocked meanwhile and shows the new figures afterwards.
 */
#include "screens/crafting/UpGradeLayer.h"

#include "rules/camp/TestCamp.h"
#include "rules/camp/Upgrade.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Puts the exact cost of the next level into the warehouse. The next level is dereferenced
// unchecked, so the building must be below its top level.
void stockUpFor(Game& game, Building building) {
    stock(game.warehouse(), costOf(*nextLevelOf(game, building)));
}

TEST(UpGradeLayer, MeetsEachRefusalAndThenUpgradesEachBuilding) {
    struct Case { // NOLINT(clang-analyzer-optin.performance.Padding): its fields read as a case does.
        Building building;
        const char *name, *unlocks, *missingPeople;
        int topLevel;
        const char* atTop;
    };
    const Case cases[] = {
        {Building::kitchen, "厨房lv2", "解锁lv2厨房", "缺少9个人口", 5, "已经到达最高等级"},
        {Building::workshop, "工坊lv2", "解锁lv2工坊", "缺少9个人口", 5, "已经到达最高等级"},
        {Building::warehouse, "仓库lv2", "解锁lv2仓库\n仓库容量63", "缺少1个人口", 5, "已经到达最高等级"},
        {Building::residence, "住房lv2", "解锁lv2住房\n人口上限30", "缺少1个人口", 4, "已经到达最高等级"},
        {Building::defense, "防御所lv2", "解锁lv2防御所\n人口上限12\n武器上限50", "缺少2个人口", 5, "到达最高等级"},
    };
    Session game{saveWith(atCampsite)};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        int calls = 0;
        const auto offer = [&] { UpGradeLayer::offer(game.scene(), game.context(), each.building, [&] { ++calls; }); };
        // One idle person is too few for every row, so the people check still refuses once the
        // materials are there. A kitchen that lacks 9 therefore needs 10, which is what the later
        // assignment provides.
        game.data().idlePeople = 1;
        offer();
        EXPECT_EQ(game.text("name"), each.name);
        EXPECT_EQ(game.text("des"), each.unlocks);
        EXPECT_FALSE(game.shows("icon8"));

        game.tap("upgrade");
        EXPECT_EQ(game.prompt(), "升级材料不足");
        stockUpFor(game.game(), each.building);
        game.tap("upgrade");
        EXPECT_EQ(game.prompt(), each.missingPeople);
        game.data().idlePeople = 10;
        game.tap("upgrade");
        EXPECT_EQ(game.prompt(), "升级成功");
        EXPECT_EQ(game.game().campsite().levelOf(each.building), 2);
        // The counter spans all three taps, so neither refusal may have run the callback.
        EXPECT_EQ(calls, 1);

        game.game().campsite().setLevel(each.building, each.topLevel);
        offer();
        EXPECT_EQ(game.prompt(), each.atTop);
        EXPECT_FALSE(game.shows<UpGradeLayer>());
    }
}

TEST(UpGradeLayer, CoversTheScreenThatOpenedItAndRefreshesIt) {
    Session game{saveWith(atCampsite, idlePeople(10))};
    stockUpFor(game.game(), Building::warehouse);
    game.tap("warehouse");
    Node& opener = game.find("upgrade");
    // Kept as a reference because the dialog has an "upgrade" button too, and a later lookup by
    // that name finds the dialog's.
    game.tap(opener);
    EXPECT_FALSE(game.canTap(opener));
    EXPECT_EQ(game.text("icon1/text"), "20/20");
    game.tap("upgrade");
    EXPECT_EQ(game.text("girdNum"), "仓库格:63");
    EXPECT_EQ(game.text("wareNum"), "0/63");
    game.tap("closeBtn");

    stockUpFor(game.game(), Building::kitchen);
    game.tap("kitchen");
    // The first "upgrade" opens the dialog from the queue screen, the second confirms it.
    game.tap("quene").tap("upgrade").tap("upgrade");
    EXPECT_EQ(game.text("makeInfotext"), "制作队列:0/5");
    game.tap("closeBtn").tap("closeBtn");
    EXPECT_EQ(game.saved().kitMakeQueue.level, 2);
    EXPECT_EQ(game.saved().WarehoursData.gridNum, 63);
}

} // namespace
} // namespace tolvane
