// Whole errands at the campsite, played from its buttons, with restarts in between.

#include "rules/camp/TestCamp.h"
#include "rules/camp/Upgrade.h"
#include "screens/campsite/GameCampsite.h"
#include "screens/campsite/RestInfo.h"
#include "screens/combat/MainScene.h"
#include "screens/common/LoadingScene.h"
#include "screens/inventory/ItemCell.h"
#include "support/CampSaves.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using namespace goods;

// Returns the session so that calls chain on. With zero times it taps nothing, which sleepHours
// relies on for a single hour.
Session& tapTimes(Session& game, std::string_view button, int times) {
    for (int taps = 0; taps < times; ++taps) {
        game.tap(button);
    }
    return game;
}

/// Feeds the party, sleeps, and leaves the residence open.
void sleepHours(Session& game, int hours) {
    // Filled straight in the live game before every sleep: a member too low on food or water keeps
    // the party awake, and the clock would then stand still.
    for (RoleData& member : game.game().party().getFightRoleData()) {
        RoleAttributes& role = member.getAttribute();
        role.food = role.fullfood;
        role.water = role.fullwater;
    }
    game.tap("housing");
    // The residence opens at one hour, so 23 hours take 22 taps. The 2.1 seconds outlast the sleep
    // cover, and ok closes only the rest report, so the population figures can be read straight
    // afterwards.
    tapTimes(game, "addBtn", hours - 1).tap("sleepBtn").wait(2.1).tap("ok");
}

std::string packCell(int id) {
    return "packGrid/" + ItemCell::nameFor(id);
}

} // namespace

// The greens start in the pack and the water in the warehouse, and cooking draws on both. The one
// person stays counted as working after the hour is over, until the second tap on slot1 collects
// the soup. The restarts show that the job and the goods are in the save.
TEST(CampLife, SoupCooksWhileThePartySleeps) {
    Session game{saveWith(atCampsite, idlePeople(1), holding({{kGreens, 4}}, {{kBottledWater, 1}}))};
    game.tap("kitchen").tap(ItemCell::nameFor(kSoup)).tap("make").tap("quene").tap("slot1");
    EXPECT_EQ(game.prompt(), "正在制作中");
    game.tap("closeBtn").tap("closeBtn");

    sleepHours(game.restart(), 1);
    EXPECT_EQ(game.text("workPeople"), "工作人口:1");

    game.restart().tap("kitchen").tap("quene").tap("slot1").tap("closeBtn").tap("closeBtn");
    game.restart().tap("housing");
    EXPECT_EQ(game.text("idlePeople"), "闲置人口:1");
    EXPECT_EQ(held(game.game().pack()), (Goods{{kSoup, 2}, {kBottle, 1}}));
    EXPECT_EQ(held(game.game().warehouse()), Goods{});
}

// Provisions go from the pack into the kitchen, both groups leave, and their missions take 24
// hours. Recovery after the settlement takes another 24.
TEST(CampLife, TheKitchenFeedsTwoExpeditionsWhosePeopleRecoverADayAfterTheyAreBack) {
    Session game{saveWith(atCampsite, idlePeople(12), holding({{kTinnedMeat, 2}, {kBottledWater, 3}}))};
    game.tap("kitchen").tap("stroage").tap(packCell(kTinnedMeat)).tap(packCell(kBottledWater)).tap("storage");
    game.tap("closeBtn").tap("closeBtn");

    // Five people are sure to succeed, and seven to run out of their six rations.
    game.tap("dispatch").tap("dispatch");
    // The set-up starts at three people, so two taps make five and four make seven. Going returns
    // to the expedition list, where a single tap on dispatch opens the next set-up.
    tapTimes(game, "itemPeople/add", 2).tap("goBtn").tap("dispatch");
    tapTimes(game, "itemPeople/add", 4).tap("goBtn");

    sleepHours(game.restart(), 23);
    // One hour short of the end nothing can be settled yet, so both sides of the 24-hour limit are
    // checked.
    EXPECT_EQ(game.text("goOutPeople"), "外出人口:12");
    EXPECT_FALSE(game.tap("closeBtn").tap("dispatch").shows("settlement"));
    sleepHours(game.restart(), 1);

    game.tap("closeBtn").tap("dispatch").tap("settlement");
    EXPECT_EQ(game.text("people"), "负伤人口:7");
    EXPECT_EQ(game.text("food"), "食物:6");
    game.tap("ok").tap("settlement");
    EXPECT_EQ(game.text("people"), "疲劳人口:5");
    EXPECT_EQ(game.text("water"), "水:5");
    EXPECT_TRUE(game.tap("ok").shows("emptyList"));

    game.restart().tap("kitchen");
    EXPECT_EQ(game.text("stoMeat"), "3");
    EXPECT_EQ(game.text("stoWater"), "7");
    EXPECT_EQ(held(game.game().warehouse()), (Goods{{kTinnedMeat, 3}, {kGreens, 4}, {1079, 10}, {1004, 3}}));

    sleepHours(game.restart(), 23);
    EXPECT_EQ(game.text("tiredPeople"), "疲劳人口:5");
    EXPECT_EQ(game.text("injuredPeople"), "负伤人口:7");
    EXPECT_EQ(game.text("allPeople"), "总人口:12");
    sleepHours(game.restart(), 1);
    EXPECT_EQ(game.text("idlePeople"), "闲置人口:12");
    EXPECT_EQ(game.text("injuredPeople"), "负伤人口:0");
}

TEST(CampLife, EachBuildingIsUpgradedFromItsOwnScreenUntilItsTop) {
    struct Case { // NOLINT(clang-analyzer-optin.performance.Padding): its fields read as a case does.
        Building building;
        // Buttons from the campsite down to the screen with the upgrade button. Their number is
        // also the number of screens to close at the end.
        std::vector<const char*> way;
        const char *figure, *upgraded;
        int topLevel;
        const char* atTop;
    };
    const Case cases[] = {
        {Building::defense, {"defense"}, "weaponNum", "0/50", 5, "到达最高等级"},
        {Building::residence, {"housing"}, "population_max", "人口上限:30", 4, "已经到达最高等级"},
        {Building::warehouse, {"warehouse"}, "girdNum", "仓库格:63", 5, "已经到达最高等级"},
        {Building::kitchen, {"kitchen", "quene"}, "makeInfotext", "制作队列:0/5", 5, "已经到达最高等级"},
        {Building::workshop, {"workhouse", "quene"}, "makeInfotext", "制作队列:0/5", 5, "已经到达最高等级"}};
    Session game{saveWith(atCampsite, idlePeople(10))};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.way.front());
        stock(game.game().warehouse(), costOf(*nextLevelOf(game.game(), each.building)));
        for (const char* button : each.way) {
            game.tap(button);
        }
        // Held by reference because the panel it opens has an upgrade button of its own. While the
        // panel covers the opener, the tap by name reaches the panel's button.
        Node& opener = game.find("upgrade");
        EXPECT_FALSE(game.tap(opener).canTap(opener));
        EXPECT_EQ(game.tap("upgrade").text(each.figure), each.upgraded);
        if (each.building == Building::residence) {
            EXPECT_EQ(game.saved().residenceData.level, 2);
        }

        // Jumps to the top level without paying for the steps between. The opener then gives a
        // prompt and opens no panel, so the closing taps still match the way in.
        game.game().campsite().setLevel(each.building, each.topLevel);
        game.tap(opener);
        EXPECT_EQ(game.prompt(), each.atTop);
        tapTimes(game, "closeBtn", static_cast<int>(each.way.size()));
    }
}

TEST(CampLife, TheDefencePostShowsTheWeaponsJustStored) {
    Session game{saveWith(atCampsite, holding({{kMachete, 1}}))};
    game.tap("defense").tap("adjust_w").tap(packCell(kMachete)).tap("storage").tap("closeBtn");
    // One machete counts as two weapons, and the post beneath the storage screen shows them as
    // soon as that closes.
    EXPECT_EQ(game.text("weaponNum"), "2/20");
    EXPECT_EQ(game.text("weaponText"), "武器:2");
    EXPECT_EQ(game.text("node3Num"), "/2");
}

TEST(CampLife, ThePostedDefendersWinATideThatThePartySleptInto) {
    Session game{saveWith(atCampsite, atTime(7, 12), buildingsAt(3), idlePeople(20))};
    game.tap("defense").tap("adjust_p");
    tapTimes(game, "addBtn", 20).tap("okBtn").tap("closeBtn");
    const int defenders = game.data().defenseData.peopleValue;
    game.tap("housing").tap("sleepBtn");
    ASSERT_TRUE(game.passLoading().shows<MainScene>());

    game.waitUntil([&] { return game.shows("leaveBtn"); }, 300).tap("getAllBtn").tap("leaveBtn");
    ASSERT_TRUE(game.passLoading().shows<GameCampsite>());
    EXPECT_EQ(game.text("tade/text"), "尸潮将在第14天来临");
    EXPECT_EQ(game.audio().music, "mapBg");
    EXPECT_EQ(game.restart().tap("defense").text("levelName"), "防御所lv3");
    EXPECT_EQ(game.data().defenseData.peopleValue, defenders);

    // The next hour is a quiet one.
    EXPECT_TRUE(game.tap("closeBtn").tap("housing").tap("sleepBtn").wait(2.1).shows<RestInfo>());
}

TEST(CampLife, ThePartySleepsOnIntoATideAndComesBackToADamagedCampsite) {
    Session game{saveWith(atCampsite, atTime(7, 11), buildingsAt(2))};
    game.tap("housing");
    // Four taps make five hours, from 11:00 to 16:00. The tide falls due on the way, yet the hours
    // run to their end; the fight then takes the place of the rest report.
    tapTimes(game, "addBtn", 4).tap("sleepBtn").waitUntil([&] { return !game.shows("sleepCover"); });
    EXPECT_FALSE(game.shows<RestInfo>());
    EXPECT_TRUE(game.step().shows<LoadingScene>());
    EXPECT_EQ(game.game().clock().getCurTime(), (CalendarTime{7, 16, 0}));

    // Quitting doesn't escape it: it comes again with the next hour.
    EXPECT_TRUE(game.restart().wait(1).shows<GameCampsite>());
    game.tap("housing").tap("sleepBtn");
    game.passLoading().step();
    ASSERT_TRUE(game.shows<MainScene>());

    // With no defenders and nobody at the controls, the fight is lost.
    game.passLoading(300);
    EXPECT_EQ(game.text("tade/text"), "尸潮将在第14天来临");
    EXPECT_EQ(game.audio().music, "mapBg");
    // The lost tide costs the post a level, 2 to 1, and leaves the residence at 2. The party is
    // down to one point of health; the report gives the value before the rest with the gain beside
    // it.
    EXPECT_EQ(game.restart().tap("defense").text("levelName"), "防御所lv1");
    EXPECT_EQ(game.tap("closeBtn").tap("housing").text("levelName"), "住房lv2");
    EXPECT_EQ(game.tap("sleepBtn").wait(2.1).text("item1/blood"), "1/120 +33");
}

} // namespace tolvane
