/*
 * Runs a battle without a scene and checks, tick by tick, what a member's blows, wounds, heals and
 * reloads come to. The functions handed to TestBattle change the game before the battle is built,
 * so weapons and ammunition must be given there. After that, time passes in tick and in the spawn
 * helpers, which spend two ticks themselves. A message shows its effect on the next tick, and a
 * reload lasts until the test calls the page's endReload.
 */
#include "rules/combat/TestBattle.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

constexpr int kFighter = TestBattle::kFighter;
constexpr int kMachete = 10250, kRevolver = 10101, kSubmachineGun = 10102, kSlingshot = 10757;
constexpr int kPistolRound = 9011, kPebble = 9016;

auto carrying(int id, int count) {
    return [=](Game& game) { game.pack().addData({id}, count); };
}

void fire(BulletLogic& weapons, int shots) {
    while (shots-- > 0) {
        EXPECT_TRUE(weapons.attack());
    }
}

TEST(Role, StrikesAtItsWeaponsIntervalAndWithinItsReach) {
    // The machete's interval is 110 ticks: less the two already spent, the blows come on 108 and
    // 108 + 110 = 218. Bare hands take 122, hence 120 and 242. An empty list means that nothing is
    // hit from 3 away.
    const struct {
        std::vector<int> weapons;
        int distance;
        std::vector<int> ticks; // the first two are spent on measuring the monster
        double damage;
    } cases[]{{{kMachete}, 2, {108, 218}, 30}, {{kMachete}, 3, {}, 0}, {{}, 2, {120, 242}, 2}, {{}, 3, {}, 0}};
    for (const auto& [weapons, distance, ticks, damage] : cases) {
        TestBattle battle{fighterAlone, wielding(kFighter, weapons)};
        const Monster& monster = battle.spawnDummy(distance);
        EXPECT_EQ(battle.ticksThatChange([&] { return monster.hp(); }, 250), ticks);
        EXPECT_EQ(monster.hp(), 2000 - 2 * damage);
    }
}

TEST(Role, PrefersTheLockOnlyWithinReachAndAlsoWithItsLastRound) {
    TestBattle battle{fighterAlone, wielding(kFighter, {kSlingshot}), carrying(kPebble, 2)};
    const Monster& nearest = battle.spawnDummy(5);
    const Monster& inReach = battle.spawnDummy(15);
    battle.locked = &battle.spawnDummy(16);
    // The lock at 16 is out of reach, so the nearest monster takes the 11 instead.
    battle.tick(50);
    EXPECT_EQ(nearest.hp(), 2000 - 11);

    battle.locked = &inReach;
    // The first pebble emptied the clip, and the page merely keeps the callback. Without this call
    // the second pebble would stay unfired.
    battle.pages[kFighter].endReload();
    battle.tick(50);
    EXPECT_EQ(inReach.hp(), 2000 - 11);
    EXPECT_EQ(battle.member(kFighter).weapons().getCurWeapon(), nullptr);
    EXPECT_THAT(battle.sounds, testing::IsEmpty());
}

TEST(Role, ArmourCountsOnlyWithAWeaponInHand) {
    EXPECT_GT(TestBattle{}.member(kFighter).getDefense(), 0);
    EXPECT_EQ(TestBattle{wielding(kFighter, {})}.member(kFighter).getDefense(), 0);
}

TEST(Role, HealsOnceOrOnceASecondUpToFull) {
    TestBattle battle{partyHp(50)};
    const auto hp = [&] { return battle.hpOf(0); };
    battle.send(1, StateEnum::treat{10});
    EXPECT_THAT(battle.ticksThatChange(hp, 200), ElementsAre(1));
    battle.send(1, StateEnum::treat{25, 3});
    // 60 + 25 + 25 makes 110, and the third heal adds just 10 of its 25, because 120 is full.
    EXPECT_THAT(battle.ticksThatChange(hp, 300), ElementsAre(1, 62, 123));
    EXPECT_EQ(hp(), 120);
}

TEST(Role, ASingleHealDuringATimedOneHealsAndLeavesItsRhythmAlone) {
    TestBattle battle{partyHp(40)};
    const auto hp = [&] { return battle.hpOf(0); };
    battle.send(1, StateEnum::treat{20, 3});
    battle.tick(30);
    battle.send(1, StateEnum::treat{10}); // in the middle of the timed heal's second
    // 30 ticks have passed since the timed heal began, so its next two come on 62 - 30 = 32 and
    // 123 - 30 = 93.
    EXPECT_THAT(battle.ticksThatChange(hp, 200), ElementsAre(1, 32, 93)) << "the timed heals still come on 62 and 123";
    EXPECT_EQ(hp(), 40 + 3 * 20 + 10);
}

TEST(Role, EveryBlowHurtsButThePortraitFinishesOneAnimationFirst) {
    TestBattle battle;
    // The blows land on ticks 1, 31 and 71. The second comes while the first animation still runs,
    // so it shows none of its own, yet it costs its 30 as well: 120 - 3 * 30 = 30.
    for (const int ticks : {30, 40, 1}) {
        battle.send(1, StateEnum::hurt{30});
        battle.tick(ticks);
    }
    EXPECT_EQ(battle.hpOf(0), 30);
    EXPECT_THAT(battle.pages[0].animations, ElementsAre(PortraitAnimation::hit, PortraitAnimation::hit));
}

TEST(Role, TheFallenStayFallenAndTheFightIsLostATickAfterTheLast) {
    TestBattle battle{[](Game& game) {
        // Hit points above the maximum are cut to 120 when the battle starts. A member who starts
        // at 0 gets a page but no entity, and the others keep their ids, which are their positions
        // plus one.
        game.party().getFightRoleDataForIndex(0).getAttribute().hp = 500;
        game.party().getFightRoleDataForIndex(1).getAttribute().hp = 0;
    }};
    EXPECT_EQ(battle.hpOf(0), 120);
    EXPECT_TRUE(battle.pages[1].isGrey);
    battle.send(2, StateEnum::treat{10});
    battle.tick();
    EXPECT_EQ(battle->getEntityManager().getEntityForId(2), nullptr);
    EXPECT_EQ(battle->getEntityManager().getEntityForId(3), &battle.member(2));

    battle.send(1, StateEnum::hurt{120});
    battle.send(3, StateEnum::hurt{120});
    EXPECT_EQ(battle.tick(), Battle::Standing::undecided);
    EXPECT_EQ(battle.tick(), Battle::Standing::lost);
}

TEST(BulletLogic, ReloadsFromThePoolAndGoesBareHandedWhenItIsDry) {
    TestBattle battle{wielding(0, {kRevolver}), carrying(kPistolRound, 8)};
    BulletLogic& weapons = battle.member(0).weapons();
    fire(weapons, 6);
    EXPECT_FALSE(weapons.attack());
    battle.pages[0].endReload();
    EXPECT_EQ(weapons.getCurWeapon()->cur_gun_clip, 2);
    fire(weapons, 2);
    EXPECT_EQ(weapons.getCurWeapon(), nullptr);
    EXPECT_EQ(battle.pages[0].emptyNotices, 0);
}

TEST(BulletLogic, AReloadBlocksBothGunsAndFillsTheOneThatEmptied) {
    TestBattle battle{wielding(0, {kRevolver, kSlingshot}), carrying(kPistolRound, 20), carrying(kPebble, 5)};
    BulletLogic& weapons = battle.member(0).weapons();
    fire(weapons, 6);
    weapons.changeGunLogic();
    EXPECT_FALSE(weapons.attack());
    // The reload belongs to the revolver although the slingshot is in hand by now, so 6 of the
    // remaining 14 rounds go into the spare weapon.
    battle.pages[0].endReload();
    EXPECT_EQ(weapons.getCurWeapon()->id, kSlingshot);
    EXPECT_EQ(weapons.getSpareWeapon()->cur_gun_clip, 6);
}

TEST(BulletLogic, WithASpareBladeAnEmptyGunOnlyComplains) {
    TestBattle battle{wielding(0, {kSubmachineGun, kMachete}), carrying(kPistolRound, 3)};
    BulletLogic& weapons = battle.member(0).weapons();
    fire(weapons, 2); // two rounds a shot, and then the odd one
    EXPECT_FALSE(weapons.attack());
    EXPECT_EQ(battle.pages[0].emptyNotices, 2);
    weapons.changeGunLogic();
    EXPECT_EQ(weapons.attack().value().value, 3 + 28);
}

TEST(BulletManager, FillsClipsInPartyOrderAndSettlesExactlyTheRoundsFired) {
    TestBattle battle{wielding(0, {kRevolver}), wielding(1, {kRevolver}), carrying(kPistolRound, 10)};
    // Ten rounds fill the first clip with 6 and leave 4 for the second. The pack still counts them
    // until settleBullet takes off the 2 + 1 that were fired, the fallen member's shot included.
    EXPECT_EQ(battle.member(1).weapons().getCurWeapon()->cur_gun_clip, 4);
    fire(battle.member(0).weapons(), 2);
    fire(battle.member(1).weapons(), 1);
    battle.member(1).hurt(999);
    battle.tick();
    EXPECT_EQ(battle.game.pack().getDataNumForId(kPistolRound), 10);
    battle->bulletManager().settleBullet();
    EXPECT_EQ(battle.game.pack().getDataNumForId(kPistolRound), 7);
}

} // namespace
} // namespace tolvane
