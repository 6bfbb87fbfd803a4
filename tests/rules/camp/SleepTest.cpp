/*
 * Checks when the party may sleep and what each hour of sleep does. Every hour first gives each
 * member a gain, capped at full, and then takes that hour's loss. Sleep ends early when a member
 * gets too hungry or thirsty.
 */
#include "rules/camp/Sleep.h"

#include "rules/TestGame.h"

#include <gtest/gtest.h>

namespace tolvane {

TEST(Sleep, IsRefusedForTheFirstMemberWithNoMoreThanThirtyPercent) {
    TestGame game;
    RoleAttributes& second = game.member(1).getAttribute();
    second.food = 46;
    second.water = 55;
    EXPECT_EQ(whyNoSleep(game), std::nullopt);

    // Values of 46 and 55 still pass while 45 and 54 don't, so the limit itself is already too
    // low. Once the earlier member is hungry, that reason replaces this one's thirst.
    game.member(2).getAttribute().water = 45;
    EXPECT_EQ(whyNoSleep(game), SleepRefusal::thirsty);
    second.food = 45;
    EXPECT_EQ(whyNoSleep(game), SleepRefusal::hungry);
    second.water = 54;
    EXPECT_EQ(whyNoSleep(game), SleepRefusal::hungryAndThirsty);
}

TEST(Sleep, RestoresEachHourUpToFullBeforeThatHoursLoss) {
    TestGame game;
    for (RoleData& member : game.party().getFightRoleData()) {
        member.getAttribute().hp = member.getAttribute().mood = 10;
    }

    const Rest hour = sleepFor(game, 1);
    EXPECT_EQ(hour.before[0].hp, 10);
    EXPECT_EQ(hour.after[0].hp, 10 + 33);
    EXPECT_EQ(hour.after[0].mood, 10 + 27 - 2);
    EXPECT_EQ(hour.after[0].water, 180 - 4);
    EXPECT_EQ(hour.after[2].hp, 10 + 20 + 7 * 3);

    const Rest night = sleepFor(game, 10);
    EXPECT_EQ(night.hours, 10);
    EXPECT_EQ(night.after[0].hp, 120);
    // The gain stops at 200 and the loss comes after it, so a night can't end at full mood.
    EXPECT_EQ(night.after[0].mood, 200 - 2);
    EXPECT_EQ(game.saved().gameTime, 450 + 11 * 60);
}

TEST(Sleep, EndsWhenSomeoneWakesAndThoseBeforeKeepThatHoursGain) {
    TestGame game;
    game.member(0).getAttribute().mood = game.member(2).getAttribute().mood = 20;
    // Losing 3 an hour, this member is down to 45 after five hours and wakes in the sixth.
    game.member(2).getAttribute().water = 45 + 5 * 3;

    const Rest rest = sleepFor(game, 24);
    EXPECT_EQ(rest.hours, 5);
    EXPECT_EQ(game.clock().getTime(), 450 + 5 * 60);
    // The first member has already had the sixth gain when the third one wakes, but the sixth loss
    // never comes: 20 + 162 - 10 = 172.
    EXPECT_EQ(rest.after[0].mood, 20 + 6 * 27 - 5 * 2);
    EXPECT_EQ(rest.after[2].mood, 20 + 5 * 32 - 5 * 2);
}

} // namespace tolvane
