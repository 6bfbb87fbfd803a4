/*
 * Checks the residence screen: choosing the hours, being refused sleep, and sleeping behind a
 * cover until the report opens. Game time moves only when a sleep completes, so an unchanged
 * gameTime shows that none did.
 */
#include "screens/campsite/RestInfo.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace tolvane {

TEST(ResidenceLayer, TheHoursStayBetweenOneAndTwentyFourAndStartAfresh) {
    Session game{saveWith(atCampsite)};
    EXPECT_EQ(game.tap("housing").tap("minusBtn").text("timeText"), "1小时");
    // Thirty taps would pass 24; a single step back to 23 proves that the surplus was not counted.
    for (int taps = 0; taps < 30; ++taps) {
        game.tap("addBtn");
    }
    EXPECT_EQ(game.tap("minusBtn").text("timeText"), "23小时");
    EXPECT_EQ(game.tap("closeBtn").tap("housing").text("timeText"), "1小时");
}

TEST(ResidenceLayer, SaysWhatKeepsThePartyAwake) {
    struct Case {
        double food, water;
        const char* prompt;
    };
    Session game{saveWith(atCampsite)};
    game.tap("housing");
    RoleAttributes& role = game.game().party().getFightRoleDataForIndex(2).getAttribute();
    // One member in need is enough to keep everybody awake. A value of 9 is too low and 99 is
    // enough, so the rows give hunger, thirst and both.
    for (const auto& [food, water, prompt] :
         {Case{9, 99, "好饿啊睡不着了"}, {99, 9, "好渴啊睡不着了"}, {9, 9, "又渴又饿，睡不着"}}) {
        role.food = food;
        role.water = water;
        game.tap("sleepBtn");
        EXPECT_EQ(game.prompt(), prompt);
    }
    game.wait(3);
    EXPECT_EQ(game.data().gameTime, 450);
}

TEST(ResidenceLayer, SleepPassesBehindACoverAndThenShowsGainsAndLosses) {
    Session game{
        saveWith(atCampsite, [](Game& old) { old.party().getFightRoleDataForIndex(0).getAttribute().hp = 50; })};
    // Just before the cover lifts the hand has turned about half round, and the clock has not
    // moved yet: the hour is applied at the end.
    game.tap("housing").tap("sleepBtn").wait(1.75);
    EXPECT_NEAR(game.find("hand").rotation(), 180, 4);
    EXPECT_FALSE(game.canTap("closeBtn"));
    EXPECT_EQ(game.data().gameTime, 450);

    EXPECT_EQ(game.wait(0.3).text("title"), "休息1小时");
    // The value before the rest, then the change. A member at full health gains 0.
    EXPECT_EQ(game.text("item1/blood"), "50/120 +33");
    EXPECT_EQ(game.text("item1/mood"), "200/200 -2");
    EXPECT_EQ(game.text("item1/food"), "150/150 -3");
    EXPECT_EQ(game.text("item3/blood"), "100/100 +0");
    EXPECT_EQ(game.text("item3/water"), "150/150 -3");
    EXPECT_FALSE(game.tap("ok").shows<RestInfo>());
    EXPECT_TRUE(game.canTap("sleepBtn"));
}

} // namespace tolvane
