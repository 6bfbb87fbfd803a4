/*
 * Checks how monsters in the corridor walk, strike, suffer effects and die, by running a battle
 * tick by tick. Messages such as a blow, a push or a slow are sent to a monster by id, and the
 * tests then note on which ticks a watched value changes. Those ticks are counted from 1 again at
 * each such call. Several tests overlap two effects, because each has its own timing and must
 * neither restart nor undo the other.
 */
#include "rules/combat/TestBattle.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

constexpr double kWalkerStep = 0.4455;

std::string_view stateOf(Monster& monster) {
    return monster.getFSM().getCurrentState()->getStateName();
}

TEST(Corridor, WholeDistancesAreExactAndTheRestRoundsUp) {
    for (int distance = 0; distance <= GDistance; ++distance) {
        EXPECT_EQ(corridor::distanceAt(corridor::yAt(distance)), distance);
        // Any fraction counts as a whole step further out, so a hundredth of a pixel beyond
        // distance 10 reads as 11.
        EXPECT_EQ(corridor::distanceAt(corridor::yAt(distance) + 0.01), distance + 1);
    }
    EXPECT_EQ(corridor::distanceAt(499.5), 0);
}

TEST(Monster, StandsUntilItIsMeasuredAndThenWalksAFixedStep) {
    TestBattle battle{peaceful};
    const Monster& monster = battle->getEntityManager().createMons(TestBattle::kWalker, {540, 680});
    EXPECT_EQ(monster.id, 6);
    // Nothing moves in the first two ticks, so four ticks make only two steps. Walking lowers y.
    EXPECT_THAT(battle.ticksThatChange([&] { return monster.position().y; }, 4), ElementsAre(3, 4));
    EXPECT_NEAR(monster.position().y, 680 - 2 * kWalkerStep, 1e-9);
}

TEST(Monster, LivesAtExactlyZeroAndCountsForTheTaskWhenItDies) {
    TestBattle battle{peaceful, [](Game& game) { game.data().killType = TestBattle::kWalker; }};
    const int left = battle->zombleTotalNum();
    Monster& monster = battle.spawn(TestBattle::kWalker, 40);
    // The id is kept because the monster is gone after its death, and the reference must not be
    // used then.
    const int id = monster.id;
    battle.send(battle.spawn(TestBattle::kFatty, 40).id, StateEnum::bomb{9999});
    // Ten blows of 11 use up exactly the walker's 110 hit points. It lives on at 0 and needs a
    // further half point to die.
    for (int blow = 0; blow < 10; ++blow) {
        battle.send(id, StateEnum::hurt{11});
    }
    battle.tick();
    EXPECT_FALSE(monster.isDead());
    EXPECT_EQ(battle.game.data().noteKill, 0);

    battle.send(id, StateEnum::hurt{0.5});
    battle.tick();
    EXPECT_EQ(battle->getEntityManager().getEntityForId(id), nullptr);
    EXPECT_FALSE(battle->distances().nearestDistanceMonster());
    // Both deaths lower the total, but only the walker is of the kind the task asks for, so one
    // kill is noted.
    EXPECT_EQ(battle->zombleTotalNum(), left - 2);
    EXPECT_EQ(battle.game.data().noteKill, 1);
}

TEST(Monster, StrikesTheFrontRowAtOnceAndThenAtItsIntervalEvenWhenPushedBack) {
    TestBattle battle{peaceful};
    Monster& monster = battle.spawn(TestBattle::kWalker, 0);
    const auto frontHp = [&] { return battle.hpOf(TestBattle::kFighter); };
    // With 200 ticks between strikes the next one falls on tick 402, inside the second run of 200.
    // The push neither delays nor cancels it.
    EXPECT_THAT(battle.ticksThatChange(frontHp, 300), ElementsAre(2, 202));
    battle.send(monster.id, StateEnum::repel{20});
    EXPECT_EQ(battle.ticksThatChange(frontHp, 200).size(), 1u);
    EXPECT_GT(monster.distance(), 20);
    EXPECT_EQ(battle.hpOf(0), 120);
    EXPECT_EQ(battle.hpOf(2), 100);
}

TEST(Monster, TurnsOnTheBackRowWhenTheFrontHasFallenAndReseedsToChoose) {
    TestBattle battle{peaceful};
    battle.member(TestBattle::kFighter).hurt(999);
    battle.spawn(TestBattle::kWalker, 0);
    battle.tick(2);
    // Either of the two in the back row may be struck, so only their sum, 120 + 100 before the
    // blow, can be checked.
    EXPECT_LT(battle.hpOf(0) + battle.hpOf(2), 220);

    // This is the number that follows the monster's own draw. Reseeding from the same clock and
    // drawing once among two must lead to the same number, which shows that the strike reseeded
    // and drew exactly once.
    const double next = battle.game.random().real(0, 1);
    battle.game.reseedFromClock();
    battle.game.random().index(2);
    EXPECT_EQ(battle.game.random().real(0, 1), next);
}

TEST(Monster, DefenceCountsSquaredAndLeavesAtLeastAScratch) {
    // The square of the defence is divided by the strike, so 13 against 5 loses 25 / 13 and leaves
    // about 11.08. Equal values would leave 0, which is raised to 1.
    EXPECT_DOUBLE_EQ(strikeDamage(13, 5), 13 - 25.0 / 13);
    EXPECT_EQ(strikeDamage(13, 13), 1);
    EXPECT_EQ(strikeDamage(13, 40), 1);
}

TEST(Monster, TimedEffectsFallDueOnceASecondAndARenewalKeepsTheRhythm) {
    const struct {
        EntityMessage message;
        // Burning and bleeding name the number of turns first and the amount second, and treatment
        // the other way round: {5, 3} heals 5 three times.
        double change;
    } cases[]{{StateEnum::burning{3, 10}, -30}, {StateEnum::bleed{3, 7}, -21}, {StateEnum::treat{5, 3}, 15}};
    for (const auto& [message, change] : cases) {
        TestBattle battle{peaceful};
        const Monster& monster = battle.spawnDummy(30);
        const auto hp = [&] { return monster.hp(); };
        battle.send(monster.id, message);
        // The first change comes at once and the others 61 ticks apart.
        EXPECT_THAT(battle.ticksThatChange(hp, 300), ElementsAre(1, 62, 123));
        EXPECT_EQ(monster.hp(), 2000 + change);

        battle.send(monster.id, message);
        battle.tick(30);
        battle.send(monster.id, message);
        // Counted from the first message these are ticks 62, 123 and 184. The change due at 62
        // keeps its place, and the renewal grants three more from there.
        EXPECT_THAT(battle.ticksThatChange(hp, 300), ElementsAre(32, 93, 154));
    }
}

TEST(Monster, APushTakesFourStepsAndEndsAtTheFarEdge) {
    const struct {
        double distance, units;
        int againAfter; // ticks after which a second push of as many units comes, if any
        std::vector<int> moves;
        double pixels;
    } cases[]{{10, 5, 0, {1, 2, 3, 4}, 47.52},
              {10, 1, 0, {1, 2, 3, 4}, 9.504},
              {10, 5, 2, {1, 2, 3, 4, 5, 6}, 6 * 11.88},                  // the second starts the push afresh
              {48, 5, 0, {1, 2, 3}, GWalkStartPosY - corridor::yAt(48)}}; // it overshoots once, then is put back
    for (const auto& [distance, units, againAfter, moves, pixels] : cases) {
        SCOPED_TRACE(testing::Message() << distance << " units " << units << " again after " << againAfter);
        TestBattle battle{peaceful};
        const Monster& monster = battle.spawnDummy(distance);
        const double speed = monster.walkSpeed();
        battle.send(monster.id, StateEnum::repel{units});
        std::vector<int> moved;
        for (int tick = 1; tick <= 10; ++tick) {
            // Sent just before the following tick, so that exactly againAfter steps of the first
            // push are done.
            if (againAfter > 0 && tick == againAfter + 1) {
                battle.send(monster.id, StateEnum::repel{units});
            }
            const double before = monster.position().y;
            battle.tick();
            if (monster.position().y != before) {
                moved.push_back(tick);
            }
        }
        EXPECT_EQ(moved, moves);
        EXPECT_NEAR(monster.position().y - corridor::yAt(distance), pixels, 1e-9);
        EXPECT_EQ(monster.walkSpeed(), speed);
    }
}

TEST(Monster, ASlowAndAPushLeaveEachOthersSpeedAlone) {
    TestBattle battle{peaceful};
    const Monster& monster = battle.spawn(TestBattle::kWalker, 30);
    battle.send(monster.id, StateEnum::slowdown{0.02, 50});
    EXPECT_NEAR(monster.walkSpeed(), kWalkerStep / 2, 1e-9);
    battle.send(monster.id, StateEnum::repel{1});
    battle.tick(3); // the slow ends during the push
    // A push holds the walking speed at 0, and the end of the slow must not bring it back early.
    EXPECT_EQ(monster.walkSpeed(), 0);
    battle.tick();
    // Full speed and not half: the speed after a push follows from the effects that still run, not
    // from a value kept when it began.
    EXPECT_NEAR(monster.walkSpeed(), kWalkerStep, 1e-9);

    battle.send(monster.id, StateEnum::repel{1});
    battle.send(monster.id, StateEnum::slowdown{5, 50});
    EXPECT_EQ(monster.walkSpeed(), 0);
    battle.tick(4);
    // The slow arrived during the push and shows only now that the push is over.
    EXPECT_NEAR(monster.walkSpeed(), kWalkerStep / 2, 1e-9);
}

TEST(Monster, ASlowDragsItsWalkButNotItsStrikes) {
    TestBattle battle{peaceful};
    Monster& monster = battle.spawn(TestBattle::kWalker, 1);
    battle.send(monster.id, StateEnum::slowdown{9, 50});
    battle.tick();
    EXPECT_EQ(battle.figure.pace, 0.5);
    battle.tick(40);
    EXPECT_EQ(stateOf(monster), "attack");
    // The slow lasts nine seconds and is still running, so the full pace comes from attacking.
    EXPECT_EQ(battle.figure.pace, 1);
}

TEST(Monster, FlinchesOnceForManyBlowsButNotWhileStunned) {
    TestBattle battle{peaceful};
    Monster& monster = battle.spawn(TestBattle::kWalker, 30);
    const auto state = [&] { return stateOf(monster); };
    battle.send(monster.id, StateEnum::hurt{10});
    battle.tick(20);
    battle.send(monster.id, StateEnum::hurt{10});
    EXPECT_EQ(state(), "hit");
    // That is tick 43 from the first blow. The second blow, at tick 20, did not start the flinch
    // afresh.
    EXPECT_THAT(battle.ticksThatChange(state, 100), ElementsAre(23));

    battle.send(monster.id, StateEnum::unconscious{1});
    battle.tick(30);
    battle.send(monster.id, StateEnum::hurt{10});
    battle.send(monster.id, StateEnum::unconscious{1}); // still timed from the first
    EXPECT_EQ(state(), "stun");
    // Together with the 30 ticks before, the stun ends on tick 61 from the first message, so the
    // second one did not extend it.
    EXPECT_THAT(battle.ticksThatChange(state, 100), ElementsAre(31));
    EXPECT_EQ(state(), "move");
    // All three blows took their 10 from the 110, also the ones that caused no new flinch.
    EXPECT_EQ(monster.hp(), 80);
}

TEST(DistanceList, IsFarthestFirstKeepsTiesInOrderAndForgetsTheUnlisted) {
    TestBattle battle{peaceful};
    for (const int distance : {10, 30, 10, 20}) {
        battle.spawnDummy(distance);
    }
    // Killed before its first tick, so it dies without having been measured. Its removal must
    // leave the other four entries as they are.
    battle.send(battle->getEntityManager().createMons(TestBattle::kWalker, {540, 800}).id, StateEnum::bomb{999});
    battle.tick();
    std::vector<int> ids;
    for (const auto& entry : battle->distances().getDistanceList()) {
        ids.push_back(entry.id);
    }
    // The ids from 6 on follow the order of creation. The two at distance 10, 6 and 8, keep that
    // order behind 30 and 20.
    EXPECT_THAT(ids, ElementsAre(7, 9, 6, 8));
}

} // namespace
} // namespace tolvane
