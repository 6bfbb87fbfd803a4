/*
 * Follows expeditions from departure to settlement. Departing checks the outfit against the
 * mission's limits and the camp's means, then takes people and supplies and saves a record with
 * its success rate. Reckoning turns a record into a settlement with its outcome and what was
 * eaten, and settling applies that to the camp. Settling can be refused for lack of room, and then
 * changes nothing.
 */
#include "rules/camp/Expeditions.h"

#include "rules/camp/TestCamp.h"
#include "support/CampSaves.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// One day, at least 3 people with 6 food and 6 water, 20 % a person; it brings 3 logs and 10 planks.
constexpr int kWood = 1;
/// Two days, at least 6 people with 24 food and 24 water, 10 % a person.
constexpr int kHerbs = 5;
constexpr int kLog = 1004, kPlank = 1079;

const DespatchRow& mission(int id) {
    return designTables().GDespatchData.at(id);
}

} // namespace

TEST(Expeditions, LeaveOnlyWithinTheLimitsAndAreSaved) {
    TestGame game;
    game.data().idlePeople = 8;
    inKitchen(30, 40)(game);
    const std::string before = toJson(game.data());
    // The camp has 8 idle people, 30 food and 40 water. The outfits fail in turn by too few
    // people, more people than are idle, a second number of 1, too little food, more food than is
    // stored, and no water.
    for (const Outfit& outfit :
         {Outfit{5, 0, 24, 24}, {9, 0, 24, 24}, {6, 1, 24, 24}, {6, 0, 23, 24}, {6, 0, 31, 24}, {6, 0, 24, 0}}) {
        EXPECT_EQ(successRate(game, mission(kHerbs), outfit), 0);
        EXPECT_FALSE(depart(game, mission(kHerbs), outfit));
    }
    EXPECT_EQ(toJson(game.data()), before);

    ASSERT_TRUE(depart(game, mission(kHerbs), {7, 0, 30, 25}));
    // Reads the saved game rather than the live one, so a departure that was not written out would
    // fail here.
    const GameData saved = game.saved();
    EXPECT_EQ(saved.idlePeople, 1);
    EXPECT_EQ(saved.goOutPeople, 7);
    EXPECT_EQ(saved.kitMakeQueue.storageFood, 0);
    EXPECT_EQ(saved.kitMakeQueue.storageWater, 15);
    // Seven people at 10 % each give 70.
    EXPECT_EQ(saved.dispatchData.at(0).successRate, 70);
    EXPECT_EQ(minutesLeft(game, saved.dispatchData.at(0)), 2 * 1440);
}

TEST(Expeditions, SucceedAtTheirRateButNeverWhenShortOfSupplies) {
    struct Case {
        int rate, food, water, leastSuccesses, mostSuccesses;
    };
    TestGame game;
    // Six people on two days need 12 food and 12 water, so 11 of either is short and fails even at
    // a rate of 120. At 60 % about 600 successes are expected, with a standard deviation near 15,
    // so a margin of 50 leaves room for chance.
    for (const auto& [rate, food, water, least, most] : {Case{100, 12, 12, 1000, 1000},
                                                         {0, 12, 12, 0, 0},
                                                         {60, 12, 12, 550, 650},
                                                         {120, 11, 99, 0, 0},
                                                         {120, 99, 11, 0, 0}}) {
        const ExpeditionRecord trip{.id = kHerbs, .people = 6, .food = food, .water = water, .successRate = rate};
        int successes = 0;
        for (int roll = 0; roll < 1000; ++roll) {
            successes += reckon(game, trip).isSuccess ? 1 : 0;
        }
        EXPECT_GE(successes, least) << rate;
        EXPECT_LE(successes, most) << rate;
    }
}

TEST(Expeditions, AFailureStillBringsRewardsAndLeftoversBeyondTheKitchensCap) {
    TestCamp game{{}};
    // Eight people need 8 food and 8 water for the day. The 6 water are too few, so the trip fails
    // and all of them are drunk, while 2 food are left over.
    onMission(kWood, {8, 0, 10, 6})(game);
    inKitchen(100, 100)(game);

    const Settlement settlement = reckon(game, game.data().dispatchData.at(0));
    EXPECT_EQ(settlement.eaten.food, 8);
    EXPECT_EQ(settlement.eaten.water, 6);
    ASSERT_TRUE(settle(game, settlement));

    // A game started from the save shows that the whole settlement was stored. The 2 leftover food
    // lift the full kitchen from 100 to 102.
    TestGame next{game.saved()};
    EXPECT_EQ(next.data().kitMakeQueue.storageFood, 102);
    EXPECT_EQ(next.data().kitMakeQueue.storageWater, 100);
    EXPECT_EQ(peopleIn(next.data().injuredPeople), 8);
    EXPECT_EQ(next.campsite().getAllPeople(), 8);
    EXPECT_TRUE(next.data().dispatchData.empty());
    EXPECT_EQ(held(next.warehouse()), (Goods{{kPlank, 10}, {kLog, 3}}));
}

TEST(Expeditions, NeedRoomForAllRewardsTogether) {
    TestCamp game{{}};
    onMission(kWood, {6, 0, 10, 10})(game);
    const Settlement settlement = reckon(game, game.data().dispatchData.at(0));

    // Logs and planks need a grid each, so one grid could take only half the rewards. The refused
    // settlement stays usable and goes through once there are two.
    game.warehouse().setMaxPackGridNum(1);
    const std::string before = toJson(game.data());
    EXPECT_FALSE(settle(game, settlement));
    EXPECT_EQ(toJson(game.data()), before);

    game.warehouse().setMaxPackGridNum(2);
    EXPECT_TRUE(settle(game, settlement));
}

} // namespace tolvane
