/*
 * Uses items, towers and loot rolls in battles where no member strikes a monster, and checks whom
 * they reach and when their effects end. The PropItems tests fill in an item row by hand, give it
 * to Execute with a point on the field and then count ticks. Aiming is tested apart from that, as
 * the step that turns a touch into such a point or refuses it.
 */
#include "rules/combat/Aiming.h"
#include "rules/combat/Outcomes.h"
#include "rules/combat/TestBattle.h"
#include "rules/combat/Tower.h"

#include <gmock/gmock.h>

#include <set>

namespace tolvane {
namespace {

using testing::ElementsAre;

ItemRow itemOf(ItemUseType type) {
    ItemRow item;
    item.item_use_type = type;
    // This band binds aimedPoint but not Execute: tests below set items off at a distance of 20
    // with the same row.
    item.use_distance = {0, 10};
    return item;
}

TEST(Aiming, EachUseTypeHasItsOwnIdeaOfAHit) {
    TestBattle battle{peaceful};
    battle.spawnDummy(12, 500);
    const Vec2 inBand = battle.spawnDummy(5, 560).position();
    const Vec2 onBoth{540, 700}, onSecond{620, 700}, ground{900, 560}, nearEdge{0, 499.5}, besideBand{20, 560};
    using enum ItemUseType;
    // Where the figures overlap, a throw at a monster picks the one at 5, since the other stands
    // at 12 and the band ends at 10, and it aims at the monster's position instead of the touch. A
    // single target gets nothing there, but accepts the touch where the second figure is alone. A
    // trap wants ground without a monster on it.
    const struct {
        ItemUseType type;
        Vec2 touch;
        std::optional<Vec2> aimed;
    } cases[]{{thrownAtMonster, onBoth, inBand},
              {thrownAtMonster, {430, 700}, {}},
              {thrownAtMonster, ground, {}},
              {singleTarget, onBoth, {}},
              {singleTarget, onSecond, onSecond},
              {trap, ground, ground},
              {trap, onSecond, {}},
              {thrownAtPoint, nearEdge, nearEdge},
              {thrownAtPoint, besideBand, {}}};
    for (const auto& [type, touch, aimed] : cases) {
        EXPECT_EQ(aimedPoint(battle->getEntityManager(), itemOf(type), touch), aimed) << touch.x << ',' << touch.y;
    }
}

TEST(PropItems, ABlastReachesItsBandOnTheNextTickAndIsGoneOnTheOneAfter) {
    ItemRow bomb = itemOf(ItemUseType::thrownAtPoint);
    bomb.explosion_range = 5;
    bomb.explosion_damage = 80;
    TestBattle battle{peaceful};
    // The range of 5 is the whole depth of the band, half to either side: 17.5 to 22.5 around 20.
    // So 22.4 is inside and 17.4 is not, and being 440 to the left makes no difference.
    const Monster& inside = battle.spawnDummy(22.4, 100);
    const Monster& outside = battle.spawnDummy(17.4);
    battle->getPropItemsDeal().Execute(bomb, {540, corridor::yAt(20)});
    EXPECT_THAT(battle.ticksThatChange([&] { return battle->getPropItemsDeal().size(); }, 5), ElementsAre(2));
    EXPECT_EQ(inside.hp(), 1920);
    EXPECT_EQ(outside.hp(), 2000);
}

TEST(PropItems, AZoneRenewsItsEffectUntilItsTimeIsUp) {
    ItemRow caltrops = itemOf(ItemUseType::thrownAtPoint);
    caltrops.retard_range = 10;
    caltrops.retard_range_time = 3;
    caltrops.retard_time = 1;
    caltrops.retard_percentage = 50;
    TestBattle battle{peaceful};
    const Monster& monster = battle.spawnDummy(20);
    battle->getPropItemsDeal().Execute(caltrops, monster.position());
    // The zone lasts 3 s, which is 181 ticks here, and the slowness it gave last runs for another
    // second, 61 ticks. The renewals in between do not show, because the pace stays the same.
    EXPECT_THAT(battle.ticksThatChange([&] { return monster.pace(); }, 300), ElementsAre(1, 181 + 61));
}

TEST(PropItems, ATrapWaitsForItsVictimAndHurtsNobodyElse) {
    ItemRow trap = itemOf(ItemUseType::trap);
    trap.collision_wh = {100, 20};
    trap.explosion_damage = 80;
    trap.sound_use = "snap";
    TestBattle battle{peaceful};
    const Monster& bystander = battle.spawnDummy(2); // its hit rectangle covers the trap, but its feet are elsewhere
    battle->getPropItemsDeal().Execute(trap, {540, corridor::yAt(10)});
    const Monster& victim = battle.spawn(TestBattle::kWalker, 15);
    // The walker needs more than 50 and at most 70 ticks to step on the trap. Then the trap's
    // picture goes, its sound plays and 110 - 80 = 30 hit points are left.
    battle.tick(50);
    EXPECT_EQ(battle.trapsShown, 1);
    EXPECT_THAT(battle.sounds, testing::IsEmpty());
    battle.tick(20);
    EXPECT_EQ(battle.trapsShown, 0);
    EXPECT_THAT(battle.sounds, ElementsAre("snap"));
    EXPECT_EQ(victim.hp(), 30);
    EXPECT_EQ(bystander.hp(), 2000);
}

TEST(PropItems, ATimedHealLastsAboutTwiceItsTime) {
    ItemRow syringe = itemOf(ItemUseType::singleTarget);
    syringe.use_aims = UseAims::member;
    syringe.treatment_effect = 5;
    syringe.treatment_time = 2;
    TestBattle battle{partyHp(10)};
    battle->getPropItemsDeal().Execute(syringe, battle.member(2).getRoleRect().centre());
    // The portrait's centre picks the member. A treatment_time of 2 gives four heals of 5, 61
    // ticks apart.
    EXPECT_THAT(battle.ticksThatChange([&] { return battle.hpOf(2); }, 400), ElementsAre(3, 64, 125, 186));
}

TEST(Tower, VolleysGrowWithTheDefendersAndOnlySixShotsAreHeard) {
    TestBattle battle{peaceful, defencePost(4, 21)};
    std::vector<Tower> towers = Tower::allOf(*battle);
    std::vector<int> volleys;
    volleys.reserve(towers.size());
    for (Tower& tower : towers) {
        volleys.push_back(tower.startVolley());
    }
    EXPECT_THAT(volleys, ElementsAre(11, 2, 1));

    // With no monster on the field this shot of the 11 hits nothing, which leaves ten for the loop
    // below.
    towers[0].fire(); // lost
    const Monster& monster = battle.spawnDummy(45);
    towers[1].fire(); // out of range
    for (int shot = 0; shot < 10; ++shot) {
        towers[0].fire();
    }
    EXPECT_EQ(battle.sounds.size(), 6u);
    EXPECT_EQ(monster.hp(), 2000 - 10 * *battle.game.tables().GEquipmentData.at(10202).atk);
    EXPECT_EQ(battle->getPropItemsDeal().size(), 0u);
}

TEST(Loot, IsRolledInOrderAndNeverEmpty) {
    EnemyGroupRow group{.item = {1040, 1041, 1066}, .drop_rate = {100, 0, 100}, .amount = {1, 2, 3}};
    Random random;
    std::set<int> fallbacks;
    for (int roll = 0; roll < 300; ++roll) {
        ASSERT_THAT(rollLoot(group, random), ElementsAre(ItemStack{1040, 1}, ItemStack{1066, 3}));
    }
    group.drop_rate = {0, 0, 0};
    for (int roll = 0; roll < 50; ++roll) {
        const LootList loot = rollLoot(group, random);
        ASSERT_EQ(loot.size(), 1u);
        // Packs id and amount into one number, so 1041 with 2 becomes 10412 and a fallback with a
        // wrong amount would show. If the three are equally likely, 50 rolls miss one of them
        // about 5 times in a billion.
        fallbacks.insert(loot[0]->id * 10 + loot[0]->num);
    }
    EXPECT_THAT(fallbacks, ElementsAre(10401, 10412, 10663));
}

} // namespace
} // namespace tolvane
