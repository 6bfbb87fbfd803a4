/*
 * Plays task dialogues against a TestGame. A chain is moved to a task with offer(), talk() opens a
 * dialogue and agrees to it, and the tests change the game data in between as fights and finds
 * would. The same agree() accepts a task, repeats it while its goal is open and hands it in once
 * the goal is met, so the order of talks and changes matters. The later tests play all the design
 * tasks in random order and check who may speak where.
 */
#include "rules/world/TaskDialogue.h"

#include "rules/TestGame.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvane {
namespace {

using Outcome = TaskDialogue::Outcome;

constexpr int kRescue = 10003;
constexpr int kFourBandages = 10006;
constexpr int kEightKills = 10025;

/// Moves a task's chain on until that task is offered.
TaskProgress& offer(Game& game, int taskId) {
    // Relies on ids rising along a chain. A chain already at the task is left as it is, so a
    // loaded game keeps its accepted state.
    TaskProgress& chain = game.data().task.at(game.tables().GTaskData.at(taskId).groupid);
    while (chain.curTaskId < taskId) {
        game.tasks().complete(chain);
    }
    return chain;
}

Outcome talk(Game& game, TaskProgress& chain) {
    // Opening the dialogue is a step of its own: it looks at the goal and saves before agree() is
    // called.
    return TaskDialogue{game, chain}.agree();
}

TEST(TaskDialogue, ABattleIsOfferedAgainUntilAFightHasBeenWonSinceTheOffer) {
    TestGame game;
    TaskProgress& chain = offer(game, kRescue);
    // A win from before the offer must not count, so the first talk still leads to a battle.
    game.data().fightIsWin = true;
    EXPECT_EQ(talk(game, chain), Outcome::battle);
    EXPECT_EQ(game.mapEvents().getFightZombieData()->id, 1);

    TaskDialogue afterFleeing{game, chain};
    EXPECT_EQ(afterFleeing.line().text, afterFleeing.row().ingCG.front().text);
    EXPECT_EQ(afterFleeing.agree(), Outcome::battle);

    game.data().fightIsWin = true;
    // Only opened, never agreed to: the win must already be in the save, so that quitting here
    // does not lose it.
    const TaskDialogue leftBeforeTheHandIn{game, chain};
    EXPECT_TRUE(game.saved().fightIsWin);
    EXPECT_EQ(talk(game, chain), Outcome::agreed);
    EXPECT_EQ(game.saved().task.at(2).curTaskId, kRescue + 1);
    EXPECT_EQ(game.saved().idlePeople, 1);
    // The win is used up by the hand-in and can't serve for another battle task.
    EXPECT_FALSE(game.saved().fightIsWin);
}

TEST(TaskDialogue, KillsCountFromTheOfferAndSurviveQuittingBeforeTheHandIn) {
    TestGame game;
    // Old kills that acceptance has to clear. Otherwise 8 + 7 = 15 would pass the goal of eight at
    // the next talk.
    game.data().noteKill = 8;
    TaskProgress& chain = offer(game, kEightKills);
    EXPECT_EQ(talk(game, chain), Outcome::agreed);
    EXPECT_EQ(game.data().killType, 1);
    game.data().noteKill += 7;
    EXPECT_EQ(talk(game, chain), Outcome::agreed);
    EXPECT_EQ(chain.curTaskId, kEightKills);

    // The eighth kill since the offer. Opening the dialogue must save it, because the next game
    // starts from that save.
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
    // With one bed free, both of two people join, going one over the limit. With none free nobody
    // joins, yet the task is still completed. A task that brings no people does not look at the
    // beds.
    for (const auto& [freeBeds, people, joining, outcome] :
         {Case{1, 2, 2, Outcome::agreed}, Case{0, 2, 0, Outcome::residenceFull}, Case{0, {}, 0, Outcome::agreed}}) {
        Tables tables = designTables();
        TaskRow row = tables.GTaskData.at(kFourBandages);
        row.people = people;
        tables.GTaskData.put(row);
        TestGame game{{}, tables};
        // Leaves exactly freeBeds places below the residence's limit.
        const int before = game.data().idlePeople = *game.campsite().rowOf(Building::residence).max_pop - freeBeds;
        TaskProgress& chain = offer(game, kFourBandages);
        const int bandage = row.targetnum.front().id;

        game.pack().getData() = {{bandage, 3}};
        talk(game, chain);
        // The first talk accepted the task; this one finds three bandages where four are needed,
        // so the chain stays.
        talk(game, chain);
        EXPECT_EQ(chain.curTaskId, kFourBandages);

        // A second stack of three makes six: the goal counts across stacks, and all six must still
        // be in the pack afterwards.
        game.pack().getData().push_back({bandage, 3});
        EXPECT_EQ(talk(game, chain), outcome);
        EXPECT_EQ(chain.curTaskId, kFourBandages + 1);
        EXPECT_EQ(game.data().idlePeople, before + joining);
        EXPECT_EQ(game.pack().getDataNumForId(bandage), 6);
    }
}

/// Does what an accepted task asks for, as the fights and the pack would report it.
void meetGoal(Game& game, const TaskRow& task) {
    GameData& data = game.data();
    // Uses |= so that a task without a battle does not wipe out a win already noted.
    data.fightIsWin |= task.target == TaskTarget::winBattle;
    for (const auto [id, count] : task.targetnum) {
        if (task.target == TaskTarget::holdItems) {
            // Kills count only for the kind that acceptance stored in killType.
            game.pack().getData().push_back({id, count});
        } else if (data.killType == id) {
            data.noteKill += count;
        }
    }
}

/// Goes where a chain's task is, and takes it one stage further if it speaks there.
void pursue(Game& game, TaskProgress& chain) {
    const TaskRow& task = game.tables().GTaskData.at(chain.curTaskId);
    TaskProgress* speaker = &chain;
    // At a place, whichever task is told there speaks, and that may belong to another chain or be
    // none at all. A contactnum that is not a map name means the campsite.
    if (task.contact == TaskContact::atPlace) {
        const auto* map = std::get_if<std::string>(&task.contactnum);
        speaker = map != nullptr ? game.tasks().findTaskToldOn(*map) : game.tasks().findTaskToldAtCampsite();
    } else if (chain.curState == TASK_STATE::accepted) {
        meetGoal(game, task);
    }
    if (speaker != nullptr) {
        talk(game, *speaker);
    }
    // Items are shown, not taken, so without this a later task could be met by what an earlier one
    // left.
    game.pack().getData().clear();
}

/// Of two markers on one spot, only the upper can be tapped.
void expectNoMarkerUnderAnother(Game& game) {
    std::set<int> spots;
    for (const TaskProgress* chain : game.tasks().getDoingTaskList()) {
        const TaskRow& task = game.tables().GTaskData.at(chain->curTaskId);
        // A task has one contact for the offer and another for the hand-in; tasks without one put
        // no marker on the map.
        const auto& giver = chain->curState == TASK_STATE::unAccept ? task.acceptnpc : task.reachnpc;
        ASSERT_TRUE(!giver || spots.insert(giver->id).second) << "task " << task.id << " hides another";
    }
}

TEST(TaskDialogue, TheWholeStoryCanBePlayedInAnyOrder) {
    constexpr int kMostVisits = 500;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Starts on day 4, as no time passes during the visits and tasks that wait for a day would
        // otherwise stay hidden.
        TestGame game{{.gameTime = 3 * 1440}};
        game.random().seed(seed);
        // The visit limit ends a run in which no chain can move on; the count of completed tasks
        // below then fails.
        for (int visit = 0; visit < kMostVisits && !game.tasks().getDoingTaskList().empty(); ++visit) {
            // An ASSERT in a helper only leaves the helper, so the wrapper is needed to stop the
            // test here.
            ASSERT_NO_FATAL_FAILURE(expectNoMarkerUnderAnother(game));
            const auto chains = game.tasks().getDoingTaskList();
            pursue(game, *chains[game.random().index(chains.size())]);
        }
        EXPECT_EQ(game.tasks().completeTask().size(), game.tables().GTaskData.size());
    }
}

// The task on map_101.tmx stays silent until the one on map_1001.tmx and then the one at the
// campsite have been told.
TEST(TaskDialogue, ATaskThatWaitsElsewhereKeepsALaterOneFromTellingItself) {
    TestGame game;
    EXPECT_EQ(game.tasks().findTaskToldOn("map_101.tmx"), nullptr);
    talk(game, *game.tasks().findTaskToldOn("map_1001.tmx"));
    EXPECT_EQ(game.tasks().findTaskToldOn("map_101.tmx"), nullptr);
    talk(game, *game.tasks().findTaskToldAtCampsite());
    EXPECT_NE(game.tasks().findTaskToldOn("map_101.tmx"), nullptr);
}

} // namespace
} // namespace tolvane
