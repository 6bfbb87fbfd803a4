/*
 * Starts the whole application in a `Session` and checks what it saves, loads and plays. A session
 * begins from nothing or from the text of a save. Its `saved` shows what was written and `data`
 * what is in memory, and `restart` goes on from the written state alone.
 */
#include "rules/json/JsonValue.h"
#include "screens/common/LoadingScene.h"
#include "support/Session.h"

#include <gmock/gmock.h>

#include <set>

namespace tolvane {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(MyApp, AFirstStartSavesANewGameAndShowsNoLoadingPicture) {
    Session game;
    EXPECT_FALSE(game.shows<LoadingScene>());
    std::vector<std::string> keys;
    for (const JsonValue& member : JsonValue::parse(game.saveFile.text.value(), "save").members()) {
        keys.emplace_back(member.key());
    }
    // The names may come in any order, but one more or one fewer fails, so a new member of the
    // save must be added here.
    EXPECT_THAT(keys,
                UnorderedElementsAre("playInScene", "gameTime", "preRainTime", "rainDew", "isRainning", "reLive",
                                     "zembie_tide_num", "kitMakeQueue", "workHouseQueue", "residence", "playerData",
                                     "initialData", "backpackData", "WarehoursData", "idlePeople", "workPeople",
                                     "goOutPeople", "tiredPeople", "injuredPeople", "residenceData", "dispatchData",
                                     "defenseData", "mapEvent", "task", "killType", "noteKill", "fightIsWin"));

    const GameData saved = game.saved();
    const Tables& tables = designTables();
    EXPECT_EQ(saved.gameTime, 450);
    EXPECT_EQ(saved.preRainTime, 450);
    EXPECT_EQ(saved.reLive, 3);
    EXPECT_EQ(saved.WarehoursData.gridNum, tables.GWarehouseData.at(1).warehouse_capacity);
    EXPECT_EQ(saved.mapEvent.curMapName, tables.GInitialData.map);
    // A set, as rows that share a `groupid` belong to one chain and the save holds one entry for
    // each chain.
    std::set<int> chains;
    for (const TaskRow& row : tables.GTaskData) {
        chains.insert(row.groupid);
    }
    EXPECT_EQ(saved.task.size(), chains.size());
}

TEST(MyApp, QuittingSavesNothing) {
    Session game{saveWith(pastTheGuide)};
    // As a transfer screen stages it before its confirm button.
    game.data().idlePeople = 7;
    // The 7 was only in memory, so the restarted game reads 0 from the save.
    EXPECT_EQ(game.restart().data().idlePeople, 0);
}

TEST(MyApp, StartsOnASaveThatCallsTheGuidesWordsAccepted) {
    // State 2 stored for chain 1 must still bring up the words of task 10001.
    Session game{R"({"task": {"1": {"curState": 2}}})"};

    EXPECT_TRUE(game.showsText(designTables().GTaskData.at(10001).acceptCG1.front().text));
}

TEST(MyApp, PreloadsThirtySixSoundsThatAllExist) {
    Session game;
    // Adding or dropping a preloaded sound means changing this number.
    EXPECT_EQ(game.audio().preloaded.size(), 36);
    for (const std::string& file : game.audio().preloaded) {
        EXPECT_TRUE(game.files().find(file)) << file;
    }
}

TEST(MyApp, TheBackgroundPausesTheAudioAndEachReturnCallsThePhone) {
    Session game;
    game.application().handle({WindowEvent::Kind::enteredBackground});
    EXPECT_TRUE(game.audio().isPaused);
    // Going to the background makes no call; only the return below does.
    EXPECT_THAT(game.phone.calls, ElementsAre());

    game.application().handle({WindowEvent::Kind::enteredForeground});
    EXPECT_FALSE(game.audio().isPaused);
    EXPECT_THAT(game.phone.calls, ElementsAre("show()V"));
}

} // namespace tolvane
