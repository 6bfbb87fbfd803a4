/*
 * Posts idle people at the defence post through its buttons and compares the figures on screen
 * with the saved game. Each test starts from a prepared save, and post() goes through the people
 * panel, one tap per person.
 */
#include "engine/graphics/Progress.h"
#include "support/CampSaves.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

void post(Session& game, int people) {
    game.tap("adjust_p");
    for (int taps = 0; taps < people; ++taps) {
        game.tap("addBtn");
    }
    game.tap("okBtn");
}

} // namespace

TEST(DefenseLayer, PostsIdlePeopleUntilItIsFullAndLeavesSavingToOthers) {
    Session game{saveWith(atCampsite, idlePeople(10))};
    game.tap("defense");
    post(game, 3);
    EXPECT_EQ(game.text("populationNum"), "3/6");
    EXPECT_EQ(game.text("populationText"), "人口:3");
    EXPECT_EQ(game.find<Progress>("peopleBar").percent(), 50);

    // Three and five would make eight, but the post stops at six, and a further attempt changes
    // nothing.
    post(game, 5);
    post(game, 1);
    EXPECT_EQ(game.text("node1Num"), "/6");
    EXPECT_EQ(game.text("node2Num"), "/6");
    EXPECT_EQ(game.text("node3Num"), "/0");

    game.tap("closeBtn");
    // Closing the post writes nothing; the six people reach the save once the residence is opened.
    EXPECT_EQ(game.saved().defenseData.peopleValue, 0);
    game.tap("housing");
    EXPECT_EQ(game.text("workPeople"), "工作人口:6");
    EXPECT_EQ(game.text("idlePeople"), "闲置人口:4");
    EXPECT_EQ(game.saved().defenseData.peopleValue, 6);
}

TEST(DefenseLayer, ShowsThrowersOnlyFromTheLevelThatHasTheirTower) {
    for (const int level : {2, 3}) {
        Session game{saveWith(atCampsite, buildingsAt(level))};
        EXPECT_EQ(game.tap("defense").shows("noThrowers"), level == 2);
    }
}

} // namespace tolvane
