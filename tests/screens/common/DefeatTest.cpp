/*
 * Plays a defeat out through the screens: a game is saved with the whole fighting party at no hp
 * and no food, a Session opens it, and the tests tap revival, restart or a game-over button. They
 * then look at the live game and, where it matters, at the saved one. The last two tests turn to a
 * fall that coincides with a tide and to the loading cover.
 */
#include "screens/common/GameOver.h"
#include "screens/common/LoadingScene.h"
#include "screens/common/ReliveLayer.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

/// The map finds the party down on its first frame.
std::string fallenOnDay(int day, int revivals) {
    return saveWith(pastTheGuide, atTime(day, 9), inPack(1055, 7), [=](Game& game) {
        game.data().reLive = revivals;
        for (RoleData& member : game.party().getFightRoleData()) {
            member.getAttribute().hp = member.getAttribute().food = 0;
        }
    });
}

TEST(Defeat, ARevivalRestoresThePartyAndIsSaved) {
    Session game{fallenOnDay(3, 3)};
    EXPECT_EQ(game.text("text"), "是否立即复活？(可用复活次数x3)");
    game.tap("relive");
    game.passLoading().restart().step(5);

    EXPECT_FALSE(game.shows<ReliveLayer>());
    EXPECT_EQ(game.data().reLive, 2);
    const RoleAttributes& first = game.game().party().getFightRoleDataForIndex(0).getAttribute();
    EXPECT_EQ(first.hp, 120);
    EXPECT_EQ(first.food, 150);
    EXPECT_EQ(first.mood, 100);
    EXPECT_EQ(game.game().pack().getDataNumForId(1055), 7);
}

TEST(Defeat, RestartingGivesUpTheGameAndItsRevivals) {
    Session game{fallenOnDay(3, 1)};
    game.tap("restart");
    game.passLoading().wait(1);
    EXPECT_EQ(game.data().reLive, 3);
    // Game time counts minutes from the midnight that opens day 1, so 450 is 07:30 on the first
    // day.
    EXPECT_EQ(game.data().gameTime, 450);
    EXPECT_EQ(game.data().playInScene, PlayScene::GameMapScene);
    EXPECT_EQ(game.game().pack().getDataNumForId(1055), 0);
}

TEST(Defeat, GameOverShowsTheDayAndHasAlreadySavedANewGame) {
    for (const bool quits : {true, false}) {
        Session game{fallenOnDay(12, 0)};
        ASSERT_TRUE(game.shows<GameOver>());
        EXPECT_EQ(game.wait(2).text("day"), "12");
        // Read before either button is tapped, so quitting here cannot bring the fallen party
        // back.
        EXPECT_EQ(game.saved().gameTime, 450);

        game.tap(quits ? "end" : "btn");
        EXPECT_EQ(game.stage().isQuitting(), quits);
        // After a quit the saved game has to be reopened to be looked at; the other button leads
        // on through the loading cover.
        quits ? game.restart() : game.passLoading();
        EXPECT_EQ(game.data().playInScene, quits ? PlayScene::GameCampsite : PlayScene::GameMapScene);
        EXPECT_EQ(game.game().pack().getDataNumForId(5026), 2);
    }
}

TEST(Defeat, APartyThatFallsAsATideComesKeepsItsGameForTheFight) {
    Session game{saveWith(pastTheGuide, atTime(7, 12), [](Game& saved) { saved.data().reLive = 0; })};
    // As at the end of an hour's gathering.
    game.scene().after(0, [&] {
        // Both calls share one callback, so no frame comes between them and the clock goes
        // straight from 12:00 to 13:00.
        game.game().party().setFightRoleWaterAndFood(1000, 1000);
        game.game().clock().timeStep(60);
    });

    EXPECT_TRUE(game.step(2).shows<LoadingScene>());
    // With no revivals left, a lost game would be back on day 1.
    EXPECT_EQ(game.game().clock().getCurTime().day, 7);
    EXPECT_TRUE(game.game().mapEvents().getFightZombieData());
}

TEST(LoadingScene, TurnsForASecondAndOvertakesAPendingCover) {
    Session game{saveWith(pastTheGuide)};
    TempLoading(game.scene(), [] { ADD_FAILURE() << "its scene has gone"; });
    game.context().changeScene(SceneName::GameCampsite);
    EXPECT_NEAR(game.step(42).find("spinner").rotation(), 72, 1e-6);
    // 42 and 18 make 60 steps with the cover still up; the 61st takes it down.
    EXPECT_TRUE(game.step(18).shows<LoadingScene>());
    EXPECT_FALSE(game.step().shows<LoadingScene>());
}

} // namespace
} // namespace tolvane
