/*
 * Plays fights from loading to their outcome: victory, retreat, defeat, and tides fought at the
 * campsite. A test usually stages waves in a copy of the tables, opens a session on a prepared
 * save, starts the fight and then steps frames, taps the HUD or sends messages to monsters and
 * party members. The rounds fired are settled when the party leaves after a win or a retreat, so
 * many checks compare the pack before and after that moment. The speed button scales fight time
 * but not walking, which is why many waits are counted in frames.
 */
#include "engine/graphics/Progress.h"
#include "engine/graphics/Skeleton.h"
#include "rules/Texts.h"
#include "rules/combat/Corridor.h"
#include "screens/campsite/GameCampsite.h"
#include "screens/combat/DefenseAdjunction.h"
#include "screens/combat/MonsterFigure.h"
#include "screens/common/GameOver.h"
#include "screens/common/ReliveLayer.h"
#include "screens/inventory/PickUpLayer.h"
#include "screens/map/GameMapScene.h"
#include "support/Fighting.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kWalker = 1, kFatty = 3;
constexpr int kRevolver = 10101, kPistolRound = 9011;
constexpr int kGrenade = 5016, kFireBottle = 5041, kBandage = 5026;

// Has the shape of a step for saveWith: the helpers return functions that are applied to the game
// at once. Member 0 gets the revolver and the pack 20 rounds, the number the later counts start
// from.
void withRevolver(Game& game) {
    wielding(0, {kRevolver})(game);
    inPack(kPistolRound, 20)(game);
}

void fightItOut(Session& game, const MainScene& fight) {
    game.waitUntil([&] { return fight.isOver(); }, 300);
}

// Hits the monsters now in the corridor, not the waves still to come. The step afterwards lets the
// fight take note of the deaths.
void killAll(Session& game, MainScene& fight) {
    for (const Monster* monster : monstersOf(fight)) {
        game.game().Dispatch().dispatchMessage(std::nullopt, monster->id, StateEnum::bomb{99'999});
    }
    game.step();
}

/// Steps for as long as the condition holds, or at most a minute. Returns how many frames that took.
int framesWhile(Session& game, const std::function<bool()>& condition) {
    // At 60 frames a second, 3600 frames are the minute. A condition that is false from the start
    // gives 0, and one that never ends gives 3600.
    int frames = 0;
    for (; frames < 3600 && condition(); ++frames) {
        game.step();
    }
    return frames;
}

/// How many sprites show this frame.
std::size_t countShown(const Session& game, std::string_view frame) {
    std::vector<Sprite*> sprites = game.all<Sprite>();
    // erase_if returns how many it removed, and it works on a local list, so the scene is not
    // touched.
    return std::erase_if(sprites, [frame](const Sprite* sprite) { return sprite->frameName() == frame; });
}

/// Sets the wall clock to a second at which a retreat succeeds, or fails.
void rigRetreat(Session& game, bool succeeds) {
    // Moves on at least one second, reseeds from it and draws 1 or 2, where 1 stands for success,
    // until the draw fits. Call it before tapping exct, because the clock it leaves behind decides
    // the retreat.
    do {
        ++game.wallSeconds;
        game.game().reseedFromClock();
    } while ((game.game().random().between(1, 2) == 1) != succeeds);
}

TEST(Fight, AWinSpendsTheRoundsFiredGivesLootAndClearsTheGroupOffTheMap) {
    const Tables tables = tablesWithWaves({{kWalker, 2}}, 20);
    Session game{saveWith(pastTheGuide, withRevolver), tables};
    MapEventManager& map = game.game().mapEvents();
    const std::size_t groupsBefore = map.getZombieData().size();
    // The group is put on the map as well as into the fight, so that its removal after the win can
    // be seen in the number of groups.
    map.setFightZombieData(map.addZombie({kStagedGroup, {}}));
    game.context().changeScene(SceneName::MainScene);
    auto& fight = dynamic_cast<MainScene&>(game.passLoading().scene());
    EXPECT_EQ(game.audio().music, "mainbg");
    EXPECT_EQ(game.text("diren_shuliang"), "2");
    EXPECT_EQ(game.text("PlayerUICtr1/clip"), "6/6");

    game.tap("jiasu");
    fightItOut(game, fight);
    EXPECT_EQ(game.text("diren_shuliang"), "0");
    EXPECT_FALSE(game.shows<PickUpLayer>());
    // The loot opens 1.5 seconds of fight time after the win. At double speed that is 0.75
    // seconds, so 0.8 is enough.
    game.wait(0.8).tap("getAllBtn");
    // Picking up the loot settles nothing yet; the win is recorded on leaving.
    EXPECT_FALSE(game.data().fightIsWin);
    game.tap("leaveBtn");
    game.passLoading();

    EXPECT_TRUE(game.shows<GameMapScene>());
    EXPECT_EQ(game.stage().timeScale(), 1);
    EXPECT_EQ(map.getZombieData().size(), groupsBefore);
    EXPECT_TRUE(game.saved().fightIsWin);
    game.restart();
    const BackpackData& pack = game.game().pack();
    // Four of the 20 rounds were fired. Those left in the clip are not lost.
    EXPECT_EQ(pack.getDataNumForId(kPistolRound), 16);
    EXPECT_GE(pack.getDataNumForId(1040) + pack.getDataNumForId(1041) + pack.getDataNumForId(1066), 1);
}

TEST(Fight, ARetreatCountsDownAndOnlyASuccessfulOneSettlesAndLeaves) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 20);
    Session game{saveWith(atCampsite, withRevolver), tables};
    startFight(game, {kStagedGroup});
    rigRetreat(game, false);
    game.tap("exct");
    EXPECT_EQ(game.text("countdown"), "撤离倒计时:5");
    // The countdown starts at 5 and drops by one each second, so it reads 1 after 4.1 seconds and
    // is over one second later.
    EXPECT_EQ(game.wait(4.1).text("countdown"), "撤离倒计时:1");
    EXPECT_FALSE(game.canTap("jiasu"));
    game.wait(1);
    EXPECT_EQ(game.prompt(), "撤退失败");
    // A failed retreat does not settle the rounds fired; the successful one below takes six, 20 to
    // 14.
    EXPECT_EQ(game.game().pack().getDataNumForId(kPistolRound), 20);

    rigRetreat(game, true);
    game.tap("jiasu").tap("exct");
    game.passLoading();
    EXPECT_TRUE(game.shows<GameMapScene>());
    EXPECT_EQ(game.stage().timeScale(), 1);
    EXPECT_FALSE(game.data().fightIsWin);
    EXPECT_EQ(game.restart().game().pack().getDataNumForId(kPistolRound), 14);
}

TEST(Fight, OnceItIsWonNothingThatWasOpenOnTheHudActs) {
    // One way each of being busy when the last monster dies: counting down to a retreat, browsing
    // the belt, aiming a bandage, and holding the speed button down.
    const std::function<void(Session&)> openings[]{
        [](Session& game) { game.tap("exct").wait(4.5); },
        [](Session& game) { game.tap("PlayerUICtr1/yaodaiBtn"); },
        [](Session& game) { chooseFromBelt(game, 1, 1); },
        [](Session& game) { game.press(game.find("jiasu").screenRect().centre()); },
    };
    const Tables tables = tablesWithWaves({{kWalker, 1}}, 40);
    for (const auto& open : openings) {
        Session game{saveWith(pastTheGuide, onBelt(0, {{kBandage, 1}})), tables};
        MainScene& fight = startFight(game, {kStagedGroup});
        // Rigged to succeed, so that a countdown left running would take the party out of the won
        // fight.
        rigRetreat(game, true);
        open(game);
        killAll(game, fight);
        // Finishes whatever was begun: the release would complete the press on the speed button,
        // and the tap on the head would apply the aimed bandage. The checks below show that
        // neither has an effect.
        game.release().tapAt(game.find("roleHead1").screenRect().centre());
        for (const char* widget : {"exct", "jiasu", "yaodaiBtn", "yaodaiIcon"}) {
            EXPECT_FALSE(game.canTap(widget)) << widget;
        }
        EXPECT_FALSE(game.shows("countdown") || game.shows("belt"));
        EXPECT_TRUE(game.wait(2).canTap("leaveBtn"));
        EXPECT_EQ(game.stage().timeScale(), 1);
        EXPECT_EQ(game.game().party().getFightRoleDataForIndex(0).getBeltData().size(), 1u);
    }
}

TEST(Fight, ADefeatDuringTheCountdownCallsTheRetreatOff) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 49);
    Session game{saveWith(pastTheGuide, withRevolver), tables};
    const MainScene& fight = startFight(game, {kStagedGroup});
    rigRetreat(game, true);
    game.tap("jiasu").tap("exct");
    // The ids 1 to 3 belong to the party, so this fells all its members while the countdown is
    // running.
    for (int id = 1; id <= 3; ++id) {
        game.game().Dispatch().dispatchMessage(std::nullopt, id, StateEnum::hurt{9999});
    }
    game.step(2);
    ASSERT_TRUE(fight.isOver());
    EXPECT_FALSE(game.shows("countdown"));
    // Six seconds outlast the countdown of five. Comparing addresses proves that it is still the
    // same fight, and not just a scene of the same kind.
    EXPECT_EQ(&game.wait(6).scene(), &fight);
    EXPECT_TRUE(game.shows<ReliveLayer>());
    EXPECT_EQ(game.stage().timeScale(), 1);
    EXPECT_EQ(game.game().pack().getDataNumForId(kPistolRound), 20);
}

TEST(Fight, ADefeatSpendsNoRoundsAndOffersARevivalWhileOneIsLeft) {
    const Tables tables = tablesWithWaves({{kFatty, 3}}, 1);
    Session game{saveWith(pastTheGuide, withRevolver, partyHp(1)), tables};
    // One revival is left: the first defeat offers it, and the second, after it has been used,
    // ends the game.
    game.data().reLive = 1;
    const MainScene& first = startFight(game, {kStagedGroup});
    game.tap("jiasu");
    fightItOut(game, first);
    EXPECT_TRUE(game.shows<ReliveLayer>());
    EXPECT_TRUE(game.find<Sprite>("roleHead2").isGrey());
    EXPECT_EQ(game.stage().timeScale(), 1);
    EXPECT_EQ(game.game().pack().getDataNumForId(kPistolRound), 20);

    game.tap("relive");
    // Health is lowered again after the revival so that the second fight is lost quickly too.
    partyHp(1)(game.passLoading().game());
    fightItOut(game, startFight(game, {kStagedGroup}));
    EXPECT_TRUE(game.wait(1).shows<GameOver>());
}

TEST(Fight, ADefeatCallsOffTheWavesStillToCome) {
    Tables tables = tablesWithWaves({{kFatty, 3}, {kFatty, 3}}, 1);
    EnemyGroupRow group = tables.GEnemy_groupData.at(kStagedGroup);
    // The second wave is due after 20 seconds. Waiting 25 after the defeat would let it in if the
    // waves went on.
    group.appear_time = 20;
    tables.GEnemy_groupData.put(group);
    Session game{saveWith(pastTheGuide, partyHp(1)), tables};
    game.data().reLive = 1;
    MainScene& fight = startFight(game, {kStagedGroup});
    fightItOut(game, fight);
    ASSERT_EQ(fight.battle().wavesLeft(), 1);
    game.wait(25);
    EXPECT_EQ(fight.battle().wavesLeft(), 1);
    EXPECT_TRUE(game.shows<ReliveLayer>());
}

TEST(Fight, TheTowersCanWinATideAlone) {
    const Tables tables = tablesWithWaves({{kWalker, 2}, {kWalker, 2}}, 49);
    Session game{saveWith(atCampsite, defencePost(3, 20)), tables};
    const MainScene& tide = startFight(game, {kStagedGroup, true});
    EXPECT_FALSE(game.shows("exct"));
    // The counter includes the wave still to come, so two and two walkers read 4 from the start.
    // The towers kill the first pair between the fifth and the sixth second.
    EXPECT_EQ(game.wait(5).text("diren_shuliang"), "4");
    EXPECT_EQ(game.wait(1).text("diren_shuliang"), "2");
    fightItOut(game, tide);
    EXPECT_FALSE(game.shows<DefenseAdjunction>());
    game.wait(1.6).tap("leaveBtn");
    EXPECT_TRUE(game.passLoading().shows<GameCampsite>());
    EXPECT_EQ(game.saved().zembie_tide_num, 1);
    EXPECT_EQ(game.data().defenseData.level, 3);
}

TEST(Fight, AThrowerWastesItsTurnOnMonstersOutOfRangeButWaitsInAnEmptyCorridor) {
    Tables tables = tablesWithWaves({{kFatty, 1}, {kFatty, 1}}, 49);
    EnemyGroupRow group = tables.GEnemy_groupData.at(kStagedGroup);
    // Keeps the second wave far away. It must exist all the same, since killing the first would
    // otherwise win the fight before the thrower's turn.
    group.appear_time = 99;
    tables.GEnemy_groupData.put(group);
    // It charges for 15 s and throws 1 s later. A monster comes into its range only after 20 s.
    const struct {
        bool isCorridorEmpty;
        double throwSeconds;
    } cases[]{{false, 32}, {true, 21.1}};
    // With a monster standing out of range, the first turn is spent for nothing and the second
    // ends at 2 × (15 + 1) = 32 seconds. In an empty corridor the charged thrower waits for the
    // arrival at 20 and throws about a second later, near 21.1.
    for (const auto& [isCorridorEmpty, throwSeconds] : cases) {
        Session game{saveWith(atCampsite, defencePost(3, 1)), tables};
        MainScene& tide = startFight(game, {kStagedGroup, true});
        if (isCorridorEmpty) {
            killAll(game, tide);
        } else {
            // Stunned for 99 seconds, the monster stays where it is, out of range, during the
            // whole measurement.
            game.game().Dispatch().dispatchMessage(std::nullopt, monstersOf(tide)[0]->id, StateEnum::unconscious{99});
        }
        game.wait(20);
        tide.battle().getEntityManager().createMons(kFatty, {540, corridor::yAt(35)});
        const int frames = framesWhile(game, [&] { return tide.battle().getPropItemsDeal().size() == 0; });
        EXPECT_NEAR(20 + frames * kFrameSeconds, throwSeconds, 0.15);
    }
}

TEST(Fight, ALostTideDamagesTheCampsiteAndLeavesEvenWithWavesToCome) {
    const Tables tables = tablesWithWaves({{kFatty, 9}, {kFatty, 1}, {kFatty, 1}}, 1);
    Session game{saveWith(atCampsite, defencePost(3, 2), partyHp(5)), tables};
    fightItOut(game, startFight(game, {kStagedGroup, true}));
    EXPECT_EQ(game.prompt(), TEXTS::zombie_tide_defense_fail);
    EXPECT_TRUE(game.passLoading(1.1).shows<GameCampsite>());
    for (const RoleData& survivor : game.game().party().getFightRoleData()) {
        // Defeat in a tide leaves the party at one point of health instead of offering a revival.
        // The tide still counts as past, and the post falls from level 3 to 2.
        EXPECT_EQ(survivor.getAttribute().hp, 1);
    }
    EXPECT_EQ(game.data().zembie_tide_num, 1);
    EXPECT_EQ(game.data().defenseData.level, 2);
    EXPECT_EQ(game.data().reLive, 3);
}

TEST(Fight, TheSpeedButtonHurriesWavesAndReloadsButNotWalking) {
    const Tables tables = tablesWithWaves({{kFatty, 1}, {kWalker, 2}}, 49);
    Session game{saveWith(pastTheGuide, withRevolver), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    // The titles run 1, 2, 4 and round again, so five taps end at fourfold speed, which the frame
    // counts below depend on.
    for (const char* title : {"2", "4", "1", "2", "4"}) {
        EXPECT_EQ(game.tap("jiasu").text("jiasu"), title);
    }

    BulletLogic& weapons = fight.battle().getEntityManager().getFightRoleList()[0]->weapons();
    // Fires until the clip is empty, which starts a reload.
    while (weapons.attack()) {
    }
    const Monster& monster = *monstersOf(fight).front();
    const double startY = monster.position().y;
    // A reload takes 150 frames, or 37.5 at fourfold speed: still running after 37, done after 38.
    // The pool then holds 20 − 6 − 6 = 8.
    EXPECT_EQ(game.step(37).text("PlayerUICtr1/changeBulletting"), "切换子弹中");
    EXPECT_EQ(game.step().text("PlayerUICtr1/clip"), "6/6");
    EXPECT_EQ(game.text("PlayerUICtr1/pool"), "8");
    // Walking ignores the speed: 38 frames at 0.297 each.
    EXPECT_NEAR(startY - monster.position().y, 38 * 0.297, 1e-6);
    EXPECT_EQ(monstersOf(fight).size(), 1u);
    // 38 and 112 make 150 frames, or 2.5 seconds, which count as ten at fourfold speed. That
    // brings the second wave: one monster and two walkers make three.
    game.step(112);
    EXPECT_EQ(monstersOf(fight).size(), 3u);
}

TEST(Fight, TheSpeedButtonShortensReloadsCooldownsAndTheWaitForTheLoot) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 49);
    for (const int speed : {1, 2, 4}) {
        SCOPED_TRACE(speed);
        Session game{saveWith(pastTheGuide, withRevolver, onBelt(0, {{kBandage, 1}})), tables};
        MainScene& fight = startFight(game, {kStagedGroup});
        game.stage().setTimeScale(speed);
        Role& member = *fight.battle().getEntityManager().getFightRoleList()[0];
        while (member.weapons().attack()) {
        }
        // Reload, belt cooldown and the wait for the loot take 150, 600 and 90 frames at normal
        // speed. At speed 4 the reload should take 37.5, and the tolerance covers the rounding to
        // whole frames.
        EXPECT_NEAR(framesWhile(game, [&] { return member.weapons().isFillClip(); }), 150.0 / speed, 1);

        chooseFromBelt(game, 1, 1);
        game.tapAt(game.find("roleHead1").screenRect().centre());
        const BeltCooldown& cooldown = member.beltCdTimeData().at(kBandage);
        EXPECT_NEAR(framesWhile(game, [&] { return cooldown.isCooling(); }), 600.0 / speed, 2);

        killAll(game, fight);
        EXPECT_NEAR(framesWhile(game, [&] { return !game.shows<PickUpLayer>(); }), 90.0 / speed, 1);
        game.stage().setTimeScale(1);
    }
}

TEST(Fight, AWaveSpreadsOverItsSlotsAtItsDistanceAndGrowsFromItsStartScale) {
    // The rows follow y = 500 + 7.2 × distance, so 25 gives 680. The scale is 0.5 + distance / 100
    // and stops at 1, so 49 gives 0.99 while 50 and 60 both give 1.
    const struct { double distance, y, scale; } cases[]{{25, 680, 0.75}, {49, 852.8, 0.99}, {50, 860, 1}, {60, 932, 1}};
    for (const auto& [distance, y, scale] : cases) {
        SCOPED_TRACE(distance);
        const Tables tables = tablesWithWaves({{kFatty, 3}}, distance);
        Session game{saveWith(pastTheGuide), tables};
        const std::vector<Monster*> wave = monstersOf(startFight(game, {kStagedGroup}));
        ASSERT_EQ(wave.size(), 3u);
        for (std::size_t slot = 0; slot < wave.size(); ++slot) {
            EXPECT_NEAR(wave[slot]->position().y, y, 1e-9);
            // Slots are 144 wide and begin at 324, so the third runs from 612 to 756. Within its
            // slot a monster may stand anywhere.
            const double left = 324 + 144 * static_cast<double>(slot);
            EXPECT_TRUE(left <= wave[slot]->position().x && wave[slot]->position().x <= left + 144) << slot;
            EXPECT_NEAR(MonsterFigure::of(*wave[slot]).scale().x, scale, 1e-9);
        }
    }
}

TEST(Fight, EveryKindOfMonsterIsAWholeFigureAboutAsTallAsItsHitRectangle) {
    Session game{saveWith(pastTheGuide)};
    MainScene& fight = startFight(game, {designTables().GEnemy_groupData.begin()->id});
    for (const EnemyRow& kind : designTables().GEnemyData) {
        SCOPED_TRACE(kind.res);
        const Monster& monster = fight.battle().getEntityManager().createMons(kind.id, {540, 700});
        auto& figure = dynamic_cast<Skeleton&>(*MonsterFigure::of(monster).children().front());
        for (const char* animation : {"walk", "attack", "standby", "hit", "dead1", "dead2"}) {
            figure.setAnimation(animation, false);
            game.step(); // a missing one fails the step
        }
        // The last animation played is a death, so the pose is reset before the figure is
        // measured.
        figure.setToSetupPose();
        const Rect box = figure.boundingBox();
        const Rect hit = monster.getCollisionRect();
        EXPECT_NEAR(box.height / hit.height, 1.1, 0.2);
        EXPECT_GE(box.width, hit.width);
        EXPECT_NEAR(box.y, 0, 30) << "the feet are at the bottom of the hit rectangle";
    }
}

TEST(Fight, TouchingAMonsterMovesTheCrosshairAndTheFireToIt) {
    const Tables tables = tablesWithWaves({{kFatty, 3}}, 19);
    Session game{saveWith(pastTheGuide, withRevolver), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    const Monster& left = *monstersOf(fight).front();
    const Monster& right = *monstersOf(fight).back();
    // The tap beside the right monster comes first and the left one after it. The third lands on
    // no monster and must leave the target alone.
    game.tapAt(chestOf(right) + Vec2{110, 0}).tapAt(chestOf(left)).tapAt({540, 1500});
    EXPECT_EQ(fight.getSelectTarget(), &left);
    EXPECT_EQ(MonsterFigure::of(right).child("crossHair"), nullptr);
    EXPECT_NE(MonsterFigure::of(left).child("crossHair"), nullptr);
    game.wait(1.2);
    EXPECT_LT(left.hp(), 2000);
    EXPECT_EQ(right.hp(), 2000);

    killAll(game, fight);
    // A dead monster may not stay the target.
    EXPECT_EQ(fight.getSelectTarget(), nullptr);
}

TEST(Fight, AFigureShowsWhatBefallsItsMonsterForJustAsLongAndOutlivesIt) {
    const Tables tables = tablesWithWaves({{kFatty, 1}, {kFatty, 1}}, 49);
    Session game{saveWith(pastTheGuide), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    const int id = monstersOf(fight).front()->id;
    // The handle turns false when its node is destroyed, so it can be asked after the monster and
    // its figure are gone.
    const Handle<Skeleton> skeleton = *game.all<Skeleton>().front();
    const auto send = [&](const EntityMessage& message) {
        game.game().Dispatch().dispatchMessage(std::nullopt, id, message);
    };
    const struct {
        EntityMessage message;
        const char* frame;
        int ticks;
    } cases[]{{StateEnum::burning{3, 1}, "ranshao.png", 182},  {StateEnum::bleed{1, 1}, "liuxue.png", 61},
              {StateEnum::slowdown{2, 50}, "jiansu.png", 122}, {StateEnum::unconscious{1}, "xuanyun.png", 61},
              {StateEnum::hurt{1}, "guaiwuxue1.png", 43},      {StateEnum::bomb{1}, "guaiwuxue1.png", 31}};
    // Each effect is watched until its picture disappears, so the next starts on a figure without
    // one. A stun of one second shows for 61 frames, a slowdown of two for 122. None of them stops
    // the walk animation for good.
    for (const auto& shown : cases) {
        send(shown.message);
        EXPECT_EQ(framesWhile(game, [&] { return countShown(game, shown.frame) == 1; }), shown.ticks) << shown.frame;
        EXPECT_EQ(skeleton->animationName(), "walk");
    }

    send(StateEnum::unconscious{9});
    send(StateEnum::hurt{1});
    // A hit during a stun tints the figure for 13 frames, but afterwards it is back in standby,
    // because the stun still lasts.
    EXPECT_EQ(framesWhile(game, [&] { return skeleton->tint() != kWhite; }), 13);
    EXPECT_EQ(skeleton->animationName(), "standby");

    killAll(game, fight);
    EXPECT_THAT(skeleton->animationName(), testing::StartsWith("dead"));
    EXPECT_NEAR(framesWhile(game, [&] { return static_cast<bool>(skeleton); }), 48, 1);
}

TEST(Fight, TheDistanceBarHasAnArrowForEachMonsterAndNoHalfCoveredDigits) {
    const Tables tables = tablesWithWaves({{kFatty, 3}}, 49);
    Session game{saveWith(pastTheGuide), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    const auto readable = [&] {
        std::vector<std::string> texts;
        for (const Node* arrow : game.find("distanceBar").children()) {
            if (const auto& label = dynamic_cast<DigitLabel&>(*arrow->children().front()); label.isVisible()) {
                texts.push_back(label.text());
            }
        }
        return texts;
    };
    const std::vector<Monster*> monsters = monstersOf(fight);
    // Distances 30 and 31 put two labels almost on top of each other, so just the nearer one is
    // readable, though all three arrows stay. When the nearer monster dies, the 31 appears.
    monsters[0]->setY(corridor::yAt(30));
    monsters[1]->setY(corridor::yAt(31));
    game.step();
    EXPECT_EQ(countShown(game, "jiantou.png"), 3u);
    EXPECT_THAT(readable(), ElementsAre("49/", "30/"));

    monsters[0]->hurt(9999);
    game.step();
    EXPECT_EQ(countShown(game, "jiantou.png"), 2u);
    EXPECT_THAT(readable(), ElementsAre("49/", "31/"));
}

TEST(Fight, APartyThatEntersFallenLosesBeforeAnythingMoves) {
    const Tables tables = tablesWithWaves({{kWalker, 1}}, 49);
    Session game{saveWith(pastTheGuide), tables};
    partyHp(0)(game.game());
    startFight(game, {kStagedGroup});
    EXPECT_TRUE(game.step().shows<ReliveLayer>());
    EXPECT_EQ(game.find("distanceBar").children().size(), 1u);
}

TEST(Fight, APartyThatIsGoneWhenTheLastMonsterFallsHasLost) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 49);
    Session game{saveWith(pastTheGuide), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    for (int id = 1; id <= 3; ++id) {
        game.game().Dispatch().dispatchMessage(std::nullopt, id, StateEnum::hurt{9999});
    }
    game.step();
    // One step after the party falls the defeat is not yet declared. The last monster dies in
    // exactly that gap, and the result must be a defeat, without loot.
    EXPECT_FALSE(fight.isOver());
    killAll(game, fight);
    EXPECT_EQ(fight.battle().zombleTotalNum(), 0);
    EXPECT_TRUE(game.shows<ReliveLayer>());
    EXPECT_FALSE(game.wait(2).shows<PickUpLayer>());
}

TEST(Fight, ThePageSwapsWeaponsAndWarnsOnceOfAnEmptyGun) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 15);
    // No rounds are packed, so the revolver is empty once swapped in. Member 1 has no weapon and
    // shows the name for bare fists.
    Session game{saveWith(pastTheGuide, wielding(0, {10251, kRevolver}), wielding(1, {})), tables};
    startFight(game, {kStagedGroup});
    EXPECT_EQ(game.text("PlayerUICtr2/wuqi_name"), "拳头");
    EXPECT_FALSE(game.shows("PlayerUICtr2/wuqi_name_fu"));
    game.tap("PlayerUICtr1/yaodaiIcon");
    EXPECT_EQ(game.text("PlayerUICtr1/wuqi_name"), "左轮手枪");
    EXPECT_EQ(game.text("PlayerUICtr1/wuqi_name_fu"), "砍刀");
    EXPECT_TRUE(game.wait(1.2).showsText("子弹没有了"));
    EXPECT_FALSE(game.tap("PlayerUICtr1/yaodaiIcon").wait(1).showsText("子弹没有了"));
    EXPECT_FALSE(game.tap("PlayerUICtr1/yaodaiBtn").shows("belt"));
}

TEST(Belt, AMissCostsNothingAndAUseCoolsTheItemUsedEvenWithItsLastUnit) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 30);
    // Two stacks of grenades, with another item in between.
    Session game{saveWith(pastTheGuide, onBelt(0, {{kGrenade, 1}, {kBandage, 1}})), tables};
    std::vector<ItemStack>& belt = game.data().playerData.roleDatas.at(1).beltData;
    belt.push_back({kGrenade, 1});
    const Monster& monster = *monstersOf(startFight(game, {kStagedGroup})).front();
    chooseFromBelt(game, 1, 1);
    // A tap far from any monster ends the aiming and leaves all three stacks on the belt.
    EXPECT_FALSE(game.tapAt({540, 1500}).shows("ItemUseDistanceNode"));
    EXPECT_EQ(belt.size(), 3u);

    chooseFromBelt(game, 1, 1);
    game.tapAt(chestOf(monster));
    // The thrown grenade was the last of its stack, so the bandage moves up to first place and the
    // other grenade to second. That one must be cooling as well, although its own stack was not
    // touched.
    EXPECT_EQ(belt.size(), 2u);
    chooseFromBelt(game, 1, 2);
    EXPECT_EQ(game.find("belt").size().width, 2 * 128 + 20 + 60);
    // A single dial: the grenade cools down, and the bandage can still be chosen.
    EXPECT_EQ(game.all<ProgressDial>().size(), 1u);
    EXPECT_TRUE(game.tap("beltItem1").shows("ItemUseDistanceLayout"));

    game.tapAt({540, 1500}).wait(9);
    chooseFromBelt(game, 1, 2);
    // Nine seconds later the grenade is still refused and the belt stays open; after one more it
    // can be aimed. The cooldown is ten seconds.
    EXPECT_TRUE(game.shows("belt"));
    EXPECT_TRUE(game.wait(1).tap("beltItem2").shows("ItemUseDistanceNode"));
}

TEST(Belt, AMemberWhoFallsDuringTheAimingCannotBeTreated) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 49);
    Session game{saveWith(pastTheGuide, onBelt(0, {{kBandage, 1}})), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    chooseFromBelt(game, 1, 1);
    fight.battle().getEntityManager().getFightRoleList()[2]->hurt(999);
    // Tapping the fallen member closes the aiming without spending the bandage.
    EXPECT_FALSE(game.step().tapAt(game.find("roleHead3").screenRect().centre()).shows("ItemUseDistanceLayout"));
    EXPECT_EQ(game.game().party().getFightRoleDataForIndex(0).getBeltData().size(), 1u);
}

TEST(Belt, AnEffectIsDrawnBetweenTheMonstersAndFollowsTheSpeedButton) {
    const Tables tables = tablesWithWaves({{kFatty, 3}}, 30);
    Session game{saveWith(pastTheGuide), tables};
    MainScene& fight = startFight(game, {kStagedGroup});
    const std::vector<Monster*> monsters = monstersOf(fight);
    // The fire at 640 lies between the monsters at 650 and 600. A lower y is drawn further in
    // front, so the fire goes just above the former and below the latter.
    monsters[0]->setY(600);
    monsters[1]->setY(700);
    monsters[2]->setY(650);
    game.tap("jiasu");
    fight.battle().getPropItemsDeal().Execute(tables.GItemData.at(kFireBottle), {540, 640});
    Handle<Node> fire;
    for (Sprite* sprite : game.all<Sprite>()) {
        if (sprite->frameName() == "ranshao_1.png") {
            fire = *sprite;
        }
    }
    ASSERT_TRUE(fire);
    game.step();
    EXPECT_EQ(fire->z(), MonsterFigure::of(*monsters[2]).z() + 1);
    EXPECT_LT(fire->z(), MonsterFigure::of(*monsters[0]).z());
    game.wait(2.6);
    EXPECT_FALSE(fire);
    // At double speed the picture is gone after 2.6 seconds, while the effect itself is still
    // listed.
    EXPECT_EQ(fight.battle().getPropItemsDeal().size(), 1u);
}

TEST(Belt, EveryItemCanBeAimedByTouchAndHasAnEffect) {
    const Tables tables = tablesWithWaves({{kFatty, 1}}, 12);
    Session game{saveWith(pastTheGuide), tables};
    for (const ItemRow& item : tables.GItemData) {
        if (item.fight_use != 1) {
            continue;
        }
        SCOPED_TRACE(item.id);
        // Applied to the running game, since one session serves for all the items: each gets a
        // fresh belt, lowered health that can show a cure, and a new fight.
        onBelt(0, {{item.id, 1}})(game.game());
        partyHp(50)(game.game());
        const RoleData& survivor = game.game().party().getFightRoleDataForIndex(0);
        Monster& monster = *monstersOf(startFight(game, {kStagedGroup})).front();
        chooseFromBelt(game, 1, 1);
        // Items with a use distance are aimed at a spot beside the monster, the others at a
        // member's head.
        game.tapAt(item.use_distance ? monster.position() + Vec2{0, 5} : game.find("roleHead1").screenRect().centre());
        game.step(6);

        EXPECT_TRUE(survivor.getBeltData().empty());
        EXPECT_THAT(game.takeSounds(), Contains(item.sound_use.value()));
        if (item.use_distance) {
            // An item may harm, slow or stun; any one of these counts as an effect.
            EXPECT_TRUE(monster.hp() < 2000 || monster.pace() < 1 || monster.getFSM().isInState(monster.states.stun));
        } else {
            EXPECT_GT(survivor.getAttribute().hp, 50);
        }
        game.stage().setTimeScale(4);
        game.wait(1);
        game.stage().setTimeScale(1);
    }
}

TEST(Fight, EveryGroupSendsAllItsWavesAndCanBeBeaten) {
    Session game{saveWith(pastTheGuide)};
    for (const EnemyGroupRow& group : designTables().GEnemy_groupData) {
        SCOPED_TRACE(group.id);
        partyHp(10'000)(game.game());
        MainScene& fight = startFight(game, {group.id});
        // A wave every four frames: listed, measured, moved and killed.
        game.stage().setTimeScale(std::max(1.0, group.appear_time / kFrameSeconds / 4));
        for (std::size_t wave = 0; wave < group.enemy_id.size() && !fight.isOver(); ++wave) {
            // Three steps here and the one inside killAll make up the four frames of a wave.
            game.step(3);
            killAll(game, fight);
        }
        EXPECT_EQ(fight.battle().zombleTotalNum(), 0);
        game.waitUntil([&] { return game.shows<PickUpLayer>(); });
        game.stage().setTimeScale(1);
    }
}

TEST(Fight, ReplaysExactlyFromItsSeed) {
    const auto play = [] {
        Session game{saveWith(atCampsite, withRevolver, partyHp(10'000), defencePost(4, 3))};
        MainScene& tide = startFight(game, {designTables().findTide(6)->id, true});
        game.wait(20);
        std::vector<double> state;
        for (const Monster* monster : monstersOf(tide)) {
            state.insert(state.end(), {monster->hp(), monster->position().x, monster->position().y});
        }
        return state;
    };
    // Two separate sessions must agree on health and position of each monster. The check for an
    // empty list keeps the comparison from passing when no monster is left to compare.
    EXPECT_THAT(play(), testing::AllOf(testing::Not(testing::IsEmpty()), play()));
}

} // namespace
} // namespace tolvane
