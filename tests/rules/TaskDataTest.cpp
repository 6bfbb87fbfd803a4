/*
 * Checks which task of each chain is visible as days pass and tasks are completed, and that this
 * survives a save. Four made-up tasks in three chains replace the design tasks.
 */
#include "rules/TestGame.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

std::vector<int> visibleTasks(Game& game) {
    std::vector<int> ids;
    for (const TaskProgress* chain : game.tasks().getDoingTaskList()) {
        ids.push_back(chain->curTaskId);
    }
    return ids;
}

TEST(TaskData, ChainsShowByDayOrByPredecessorAndEndAtTheirLastTask) {
    Tables tables = designTables();
    tables.GTaskData = {};
    tables.GTaskData.put({10001, 1, TaskContact::atPlace, 0});
    tables.GTaskData.put({10002, 2, TaskContact::fromDay, 2});
    tables.GTaskData.put({10003, 2, TaskContact::atPlace, 0});
    tables.GTaskData.put({10004, 3, TaskContact::afterTask, 10002});
    // Chain 77 has no task in these tables. It must stay out of the visible list, yet still be
    // there after saving and loading.
    TestGame game{{.task{{77, {10001, 0, TASK_STATE::accepted, 10001}}}}, tables};
    EXPECT_THAT(visibleTasks(game), ElementsAre(10001));

    game.tasks().complete(game.data().task.at(1));
    // One day on, the clock is in day 2, which 10002 waits for.
    game.clock().timeStep(1440);
    EXPECT_THAT(visibleTasks(game), ElementsAre(10002));

    game.tasks().complete(game.data().task.at(2));
    // Completing 10002 does two things: its own chain moves to 10003, and 10004, which waits for
    // it, appears.
    EXPECT_THAT(visibleTasks(game), ElementsAre(10003, 10004));

    game.save();
    TestGame next{game.saved(), tables};
    EXPECT_THAT(next.tasks().completeTask(), ElementsAre(10001, 10002));
    EXPECT_THAT(visibleTasks(next), ElementsAre(10003, 10004));
    EXPECT_TRUE(next.data().task.contains(77));
}

} // namespace
} // namespace tolvane
