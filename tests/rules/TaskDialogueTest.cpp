#include "rules/world/TaskDialogue.h"

#include "rules/TestGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Outcome = TaskDialogue::Outcome;

constexpr int kRescue = 10003;
constexpr int kFourBandages = 10006;
constexpr int kEightKills = 10025;

/// Moves a task's chain on until that task is offered.
TaskProgress& offer(Game& game, int taskId) {
    TaskProgress& chain = game.data().task.at(game.tables().GTaskData.at(taskId).groupid);
    while (chain.curTaskId < taskId)
        game.tasks().complete(chain);
    return chain;
}

Outcome talk(Game& game, TaskProgress& chain) {
    return TaskDialogue{game, chain}.agree();
}

TEST(TaskDialogue, ABattleIsOfferedAgainUntilAFightHasBeenWonSinceTheOffer) {
    TestGame game;
    TaskProgress& chain = offer(game, kRescue);
    game.data().fightIsWin = true;
    EXPECT_EQ(talk(game, chain), Outcome::battle);
    EXPECT_EQ(game.mapEvents().getFightZombieData()->id, 1);

    TaskDialogue afterFleeing{game, chain};
    EXPECT_EQ(afterFleeing.line().text, afterFleeing.row().ingCG.front().text);
    EXPECT_EQ(afterFleeing.agree(), Outcome::battle);

    game.data().fightIsWin = true;
    EXPECT_EQ(talk(game, chain), Outcome::agreed);
    EXPECT_EQ(game.saved().task.at(2).curTaskId, kRescue + 1);
    EXPECT_EQ(game.saved().idlePeople, 1);
    EXPECT_FALSE(game.saved().fightIsWin);
}

TEST(TaskDialogue, KillsCountFromTheOfferAndSurviveQuittingBeforeTheHandIn) {
    TestGame game;
    game.data().noteKill = 8;
    TaskProgress& chain = offer(game, kEightKills);
    EXPECT_EQ(talk(game, chain), Outcome::agreed);
    EXPECT_EQ(game.data().killType, 1);
    game.data().noteKill += 7;
    EXPECT_EQ(talk(game, chain), Outcome::agreed);
    EXPECT_EQ(chain.curTaskId, kEightKills);

    ++game.data().noteKill;
    const TaskDialogue unfinished{game, chain};
    TestGame next{game.saved()};
    TaskProgress& resumed = offer(next, kEightKills);
    EXPECT_EQ(talk(next, resumed), Outcome::agreed);
    EXPECT_EQ(resumed.curTaskId, kEightKills + 1);
    EXPECT_EQ(next.data().killType, GameData::kNoKillType);
    EXPECT_EQ(next.data().noteKill, 0);
}

TEST(TaskDialogue, ItemsAreOnlyShownAndPeopleJoinWhileOneBedIsFree) {
    struct Case {
        int freeBeds;
        std::optional<int> people;
        int joining;
        Outcome outcome;
    };
    for (const auto& [freeBeds, people, joining, outcome] :
         {Case{1, 2, 2, Outcome::agreed}, Case{0, 2, 0, Outcome::residenceFull}, Case{0, {}, 0, Outcome::agreed}}) {
        Tables tables = designTables();
        TaskRow row = tables.GTaskData.at(kFourBandages);
        row.people = people;
        tables.GTaskData.put(row);
        TestGame game{{}, tables};
        const int before = game.data().idlePeople = *game.campsite().rowOf(Building::residence).max_pop - freeBeds;
        TaskProgress& chain = offer(game, kFourBandages);
        const int bandage = row.targetnum.front().id;

        game.pack().getData() = {{bandage, 3}};
        talk(game, chain);
        talk(game, chain);
        EXPECT_EQ(chain.curTaskId, kFourBandages);

        game.pack().getData().push_back({bandage, 3});
        EXPECT_EQ(talk(game, chain), outcome);
        EXPECT_EQ(chain.curTaskId, kFourBandages + 1);
        EXPECT_EQ(game.data().idlePeople, before + joining);
        EXPECT_EQ(game.pack().getDataNumForId(bandage), 6);
    }
}

} // namespace
} // namespace tolvane
