/*
 * Checks a party member's needs, worn equipment and belt through the members of a TestGame. Time
 * only reaches a role when updatePropertyByTime() is called after the clock has moved.
 */
#include "rules/Inbox.h"
#include "rules/TestGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Stacks = std::vector<ItemStack>;

TEST(RoleData, NeedsDecayInWholePeriodsAndKeepTheRemainder) {
    TestGame game;
    const RoleAttributes& role = game.member(0).getAttribute(); // 150 food, a point every 18 minutes from 450
    struct Case {
        int time, food, preFoodDT;
    };
    // Exactly one period (468 - 450 = 18) still costs nothing. At 505, 37 minutes have passed
    // since 468, so two points go and preFoodDT moves on by 36 to 504.
    for (const auto [time, food, preFoodDT] : {Case{468, 150, 450}, {470, 149, 468}, {505, 147, 504}}) {
        game.clock().timeStep(time - game.clock().getTime());
        game.member(0).updatePropertyByTime();
        EXPECT_EQ(role.food, food);
        EXPECT_EQ(role.preFoodDT, preFoodDT);
    }
    EXPECT_EQ(role.water, 177);
    EXPECT_EQ(role.mood, 199);
}

TEST(RoleData, HungerAndThirstCostHitPointsButGloomDoesNot) {
    TestGame game;
    RoleAttributes& role = game.member(0).getAttribute();
    role.food = 1;
    role.mood = 0;
    game.clock().timeStep(54);
    game.member(0).updatePropertyByTime();
    // 54 minutes hold three food periods: the one point of food pays for the first, and the other
    // two cost a hit point each.
    EXPECT_EQ(role.hp, 118);

    role.water = 2;
    // The first argument is water: 3 asked of 2 leaves one to be taken from hp.
    game.party().setFightRoleWaterAndFood(3, 0);
    EXPECT_EQ(role.hp, 117);
    EXPECT_FALSE(game.party().isPartyDown());

    game.party().setFightRoleWaterAndFood(0, 1000);
    EXPECT_EQ(role.hp, 0);
    EXPECT_EQ(role.food, 0);
    EXPECT_TRUE(game.party().isPartyDown());
}

TEST(RoleData, WeaponsFillBothHandsBeforeTheyDisplaceAnything) {
    constexpr int kTwoHanded = 10202;
    TestGame game;
    RoleData& member = game.member(0);
    member.restoreWearEquipmentData({});
    EXPECT_EQ(member.addWearEquipmentData({10250}), Stacks{});
    EXPECT_EQ(member.addWearEquipmentData({10251}), Stacks{});
    EXPECT_EQ(member.addWearEquipmentData({10252}), (Stacks{{10250}}));
    EXPECT_EQ(member.addWearEquipmentData({kTwoHanded}), (Stacks{{10252}, {10251}}));
    // The two-handed weapon pushed out both others but is stored in the first slot only, so this
    // one joins it in the second.
    EXPECT_EQ(member.addWearEquipmentData({10250}), Stacks{});
    EXPECT_EQ(member.getWearEquipmentData(), (WornEquipment{ItemStack{kTwoHanded}, ItemStack{10250}}));
}

TEST(RoleData, TheBeltTakesWhatFitsAndIsEmptiedWhenItComesOff) {
    TestGame game;
    RoleData& member = game.member(0);
    Inbox<UIMessage> panel;
    game.uiRegistry().registerEntity(panel, receivers::BeltUICtr, panel.lifeline);
    const int fullBelt = member.beltCapacity().value() * 99;

    // Returns the count that did not fit; a place on the belt holds 99.
    EXPECT_EQ(member.addBeltData({1024}, fullBelt + 5), 5);
    EXPECT_FALSE(member.removebeltData(0, 98));
    // True means that the stack is used up: 98 of 99 left one, and this takes it.
    EXPECT_TRUE(member.removebeltData(0, 1));
    member.removeWearEquipmentData(WearSlot::special);
    EXPECT_EQ(member.getBeltData(), Stacks{});
    EXPECT_EQ(member.addBeltData({1024}, 3), 3);
    EXPECT_EQ(panel.telegrams.size(), 4);
}

} // namespace
} // namespace tolvane
