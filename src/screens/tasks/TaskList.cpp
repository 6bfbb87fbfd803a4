/*
 * Builds the portraits in the constructor from the running chains and lets a tap open a
 * `TaskLayer` on the list's parent, where it outlives the list, which closes right after.
 */
#include "screens/tasks/TaskList.h"

#include "engine/ui/Button.h"
#include "rules/Game.h"
#include "screens/common/ZOrder.h"
#include "screens/tasks/SpeakerFrame.h"
#include "screens/tasks/TaskLayer.h"

namespace tolvane {
namespace {

constexpr double kGap = 20;
/// As many as fit above the party's cards.
constexpr int kTasksInAColumn = 6;

} // namespace

TaskList::TaskList(Stage& stage, Context& context, Vec2 top) : Screen(stage, context, "csd/taskList.csb") {
    onPress([this] { close(); });

    int shown = 0;
    const auto chains = game().tasks().getDoingTaskList();
    for (TaskProgress* chain : chains) {
        const TaskRow& row = game().tables().GTaskData.at(chain->curTaskId);
        if (chain->curState != TASK_STATE::accepted || !row.reachnpc) {
            continue;
        }
        auto& button = add<Button>(speakerFrame(row.reachnpc->icon));
        // Places count from 1, so the sixth portrait gets column 0, place 6 and the seventh column
        // 1, place 1, further left because the offset is subtracted.
        const int column = shown / kTasksInAColumn, place = shown % kTasksInAColumn + 1;
        const Size size = button.size();
        button.setName("task_" + std::to_string(row.id))
            .setPosition(top - Vec2{column * (size.width + kGap), place * (size.height + kGap)})
            .onTap([this, &context, chain] {
                parent()->addAt<TaskLayer>(kTopZ, context, *chain);
                close();
            });
        // Compared with the unfiltered list: if its first chain was skipped, every portrait gets
        // the second picture.
        button.add<Sprite>(chain == chains.front() ? "#task_zhuxian.png" : "#task_tufa.png").setPosition(size.centre());
        ++shown;
    }
    widget("noTasks").setVisible(shown == 0);
}

} // namespace tolvane
