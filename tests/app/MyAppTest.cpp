#include "screens/common/LoadingScene.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {

using testing::ElementsAre;

TEST(MyApp, AFirstStartSavesANewGameAndShowsNoLoadingPicture) {
    Session game;
    EXPECT_FALSE(game.shows<LoadingScene>());
    EXPECT_EQ(game.saved().gameTime, 450);
    EXPECT_EQ(game.saved().reLive, 3);
}

TEST(MyApp, StartsOnASaveThatCallsTheGuidesWordsAccepted) {
    Session game{R"({"task": {"1": {"curState": 2}}})"};

    EXPECT_TRUE(game.showsText(designTables().GTaskData.at(10001).acceptCG1.front().text));
}

TEST(MyApp, PreloadsThirtySixSoundsThatAllExist) {
    Session game;
    EXPECT_EQ(game.audio().preloaded.size(), 36);
    for (const std::string& file : game.audio().preloaded) {
        EXPECT_TRUE(game.files().find(file)) << file;
    }
}

TEST(MyApp, TheBackgroundPausesTheAudioAndEachReturnCallsThePhone) {
    Session game;
    game.application().handle({WindowEvent::Kind::enteredBackground});
    EXPECT_TRUE(game.audio().isPaused);
    EXPECT_THAT(game.phone.calls, ElementsAre());

    game.application().handle({WindowEvent::Kind::enteredForeground});
    EXPECT_FALSE(game.audio().isPaused);
    EXPECT_THAT(game.phone.calls, ElementsAre("show()V"));
}

} // namespace tolvane
