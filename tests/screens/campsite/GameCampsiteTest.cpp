/*
 * Checks the campsite as the hub of the game: its buttons, the save made on arrival, the way out
 * to the map, the rain and the tasks that speak there. Each test builds a save, opens a session on
 * it and compares what is shown with the live or saved data. Restarting the session separates what
 * was saved from what was only in memory.
 */
#include "screens/campsite/GameCampsite.h"

#include "engine/graphics/Particles.h"
#include "screens/common/Screen.h"
#include "screens/map/GameMapScene.h"
#include "screens/tasks/TaskLayer.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {

using testing::ElementsAre;

TEST(GameCampsite, EveryButtonOpensItsScreenWhichHidesTheOthersUntilItCloses) {
    // A button and something that only its screen shows, either a layout file or a title.
    const std::pair<const char*, const char*> screens[] = {
        {"warehouse", "csd/Warehouse.csb"}, {"housing", "csd/Residence.csb"},    {"system", "csd/systemLayer.csb"},
        {"workhouse", "workShopTitle"},     {"kitchen", "kitchenTitle"},         {"makeBtn", "mapTitle"},
        {"dispatch", "csd/dispatch.csb"},   {"defense", "csd/defenseTower.csb"}, {"carport", "csd/carport.csb"},
        {"outBtn", "csd/goOut.csb"},        {"backpackBtn", "csd/Backpack.csb"}};
    Session game{saveWith(atCampsite)};
    for (const auto& [button, shown] : screens) {
        SCOPED_TRACE(button);
        // Drops the sounds made so far, so that the next check hears just the click of this one
        // tap.
        std::ignore = game.takeSounds();
        EXPECT_TRUE(game.tap(button).shows(shown));
        EXPECT_THAT(game.takeSounds(), ElementsAre("click"));
        for (const auto& other : screens) {
            // Looked up under the campsite's own layout, because the open screen may hold nodes of
            // the same names.
            EXPECT_FALSE(game.canTap(*game.scene().child("csd/GameCampsite.csb")->child(other.first)));
        }
        EXPECT_FALSE(game.tap("closeBtn").shows<Screen>());
    }
    EXPECT_EQ(game.data().gameTime, 450);
}

TEST(GameCampsite, ArrivingSavesSoARestartResumesHereAndTheGateLeadsBackToTheMap) {
    // With one tide already counted, the next one announced is that of day 14.
    Session game{saveWith(pastTheGuide, atTime(9, 10), [](Game& old) { old.data().zembie_tide_num = 1; })};
    game.context().changeScene(SceneName::GameCampsite);
    game.passLoading();
    EXPECT_EQ(game.audio().music, "mapBg");

    EXPECT_TRUE(game.restart().wait(0.4).shows<GameCampsite>());
    EXPECT_EQ(game.text("gameDay"), "第9天");
    EXPECT_EQ(game.text("tade/text"), "尸潮将在第14天来临");

    EXPECT_TRUE(game.tap("outBtn").tap("pack").shows("wareNum"));
    game.tap("closeBtn").tap("go");
    EXPECT_TRUE(game.passLoading().shows<GameMapScene>());
}

TEST(GameCampsite, TheSystemPanelEndsTheGameWithoutSaving) {
    Session game{saveWith(atCampsite, idlePeople(3))};
    game.tap("defense").tap("adjust_p").tap("addBtn").tap("okBtn").tap("closeBtn");
    ASSERT_EQ(game.data().defenseData.peopleValue, 1);
    game.tap("system").tap("end");
    EXPECT_TRUE(game.stage().isQuitting());
    EXPECT_EQ(game.restart().data().defenseData.peopleValue, 0) << "the post saves nothing, and neither does the end";
}

TEST(GameCampsite, OnePairOfEmittersComesAndGoesWithTheRain) {
    Session game{saveWith(atCampsite, atTime(1, 8), [](Game& old) { old.data().isRainning = true; })};
    EXPECT_EQ(game.all<Particles>().size(), 2);
    // Rain is already falling at the start, so the first pass changes nothing and would reveal a
    // second pair of emitters.
    for (const bool isRaining : {true, false, true}) {
        game.data().isRainning = isRaining;
        EXPECT_EQ(game.wait(0.4).all<Particles>().size(), isRaining ? 2 : 0);
    }
}

TEST(GameCampsite, OnlyTheFirstTaskThatWaitsHereSpeaks) {
    constexpr int kWelcome = 10002;
    Tables tables = designTables();
    const auto welcomeIsDue = [](Game& game) {
        game.data().playInScene = PlayScene::GameCampsite;
        game.tasks().complete(game.data().task.at(1));
    };
    TestGame plain;
    // Turns the task in the last slot of a plain game into one that also waits at a place. Two
    // tasks could then speak on arrival, but a single layer may open, with the welcome's text.
    TaskRow other = tables.GTaskData.at(plain.data().task.rbegin()->second.curTaskId);
    other.contact = TaskContact::atPlace;
    other.contactnum = 0;
    tables.GTaskData.put(other);

    Session game{saveWith(welcomeIsDue), tables};
    EXPECT_EQ(game.all<TaskLayer>().size(), 1);
    EXPECT_EQ(game.text("content"), tables.GTaskData.at(kWelcome).acceptCG1.front().text);
}

} // namespace tolvane
