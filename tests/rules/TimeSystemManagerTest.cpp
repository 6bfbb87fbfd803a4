/*
 * Checks what the game clock sets off as time passes: daylight, the zombie tide and the weather.
 * Game time is in minutes, with 0 as midnight of day 1.
 */
#include "rules/TestGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr int kDay = 1440;

TEST(Clock, DaylightIncludesItsFirstAndLastMinute) {
    TestGame game;
    EXPECT_EQ(game.clock().getCurTime(), (CalendarTime{1, 7, 30}));
    EXPECT_TRUE(game.clock().isDayOrnight());
    // 450 + 600 = 1050, which is 17:30 and still day; one minute later it is night.
    game.clock().timeStep(600);
    EXPECT_TRUE(game.clock().isDayOrnight());
    game.clock().timeStep(1);
    EXPECT_FALSE(game.clock().isDayOrnight());
    EXPECT_EQ(game.saved().gameTime, 1051);
}

TEST(Clock, ATideIsDueAfterNoonOfEverySeventhDayUntilItIsFought) {
    TestGame game{{.gameTime = 6 * kDay + 720}};
    int requests = 0;
    game.clock().onTideDue = [&] { ++requests; };
    game.clock().setZombieTideCheck(true);
    // Exactly noon of day 7 is too early; the tide is due from 12:01.
    EXPECT_FALSE(game.clock().timeStep(0));
    EXPECT_TRUE(game.clock().timeStep(1));
    // Asks again even when no time passes, until the tide is fought.
    EXPECT_TRUE(game.clock().timeStep(0));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(game.mapEvents().getFightZombieData()->id, 1001);
    EXPECT_TRUE(game.mapEvents().getFightZombieData()->isZombieTide);
    EXPECT_FALSE(TestGame{game.saved()}.clock().timeStep(1)) << "no scene has switched the check on";

    game.data().zembie_tide_num = 1;
    EXPECT_FALSE(game.clock().timeStep(1));
    game.data().zembie_tide_num = 500;
    // By then the day for tide 501 (501 * 7 = 3507) has passed, so only the absent row holds it
    // back.
    EXPECT_FALSE(game.clock().timeStep(4000 * kDay)) << "there is no row for it";
}

TEST(Clock, TheWeatherIsRolledOnceForEachHourBegun) {
    TestGame game;
    // A copy draws the same numbers as the game, as long as nothing else draws from game.random()
    // during the steps.
    Random twin = game.random();
    int dew = 50;
    bool rains = false;
    int changes = 0;
    for (int step = 0; step < 20; ++step) {
        game.clock().timeStep(3 * 60);
        for (int hour = 0; hour < 3; ++hour) {
            dew += twin.between(1, 2) == 1 ? (rains ? -50 : 50) : 0;
            // Dew climbs to 100 before rain starts and falls to 0 before it stops.
            if (dew == (rains ? 0 : 100)) {
                rains = !rains;
                ++changes;
            }
        }
        EXPECT_EQ(game.clock().isRainning(), rains);
        // Asking twice must not roll twice.
        EXPECT_EQ(game.clock().isRainning(), rains);
        EXPECT_EQ(game.data().rainDew, dew);
    }
    // Makes sure that rain both began and ended.
    EXPECT_GE(changes, 2);
}

} // namespace
} // namespace tolvane
