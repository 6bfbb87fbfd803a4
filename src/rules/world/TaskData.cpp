/*
 * Tracks each chain by its first row's id and the number of tasks done in it. start rebuilds the
 * list of completed tasks from these, complete extends it, and isVisible consults it for tasks
 * that wait for another. The two find methods choose among the chains that getDoingTaskList lets
 * through.
 */
#include "rules/world/TaskData.h"

#include "rules/tables/Tables.h"
#include "rules/world/TimeSystemManager.h"

#include <algorithm>

namespace tolvane {

void TaskData::start() {
    completeTask_.clear();
    for (const TaskRow& row : tables_.GTaskData) {
        TaskProgress& chain = data_.task[row.groupid];
        // The first row met for a chain supplies firstId, so a chain's rows must come in ascending
        // order.
        if (chain.firstId == 0) {
            chain.firstId = row.id;
        }
        if (chain.curTaskId == 0) {
            // The ids within a chain must be consecutive. With firstId 20 and doingIndex 2, the
            // current task is 22, and rows 20 and 21 count as completed.
            chain.curTaskId = chain.firstId + chain.doingIndex;
        }
        if (row.id < chain.firstId + chain.doingIndex) {
            completeTask_.push_back(row.id);
        }
    }
}

std::vector<TaskProgress*> TaskData::getDoingTaskList() {
    std::vector<TaskProgress*> visible;
    for (auto& [groupid, chain] : data_.task) {
        // A chain that is finished has run on into the next chain's rows, or past the last row.
        const TaskRow* row = tables_.GTaskData.find(chain.curTaskId);
        if (chain.curState != TASK_STATE::complete && row && row->groupid == groupid && isVisible(*row)) {
            visible.push_back(&chain);
        }
    }
    return visible;
}

TaskProgress* TaskData::findTaskToldOn(const std::string& mapName) {
    for (TaskProgress* chain : getDoingTaskList()) {
        if (const TaskRow& row = tables_.GTaskData.at(chain->curTaskId); row.contact == TaskContact::atPlace) {
            const auto* place = std::get_if<std::string>(&row.contactnum);
            return place != nullptr && *place == mapName ? chain : nullptr;
        }
    }
    return nullptr;
}

TaskProgress* TaskData::findTaskToldAtCampsite() {
    for (TaskProgress* chain : getDoingTaskList()) {
        // This is null when contactnum holds a map name, so only the number 0 matches.
        const int* contact = std::get_if<int>(&tables_.GTaskData.at(chain->curTaskId).contactnum);
        if (contact != nullptr && *contact == 0) {
            return chain;
        }
    }
    return nullptr;
}

void TaskData::complete(TaskProgress& chain) {
    // The id has to be noted before curTaskId moves on. Raising curTaskId and doingIndex together
    // keeps the sum that start relies on.
    completeTask_.push_back(chain.curTaskId);
    chain.curState = TASK_STATE::unAccept;
    ++chain.curTaskId;
    ++chain.doingIndex;
}

bool TaskData::isVisible(const TaskRow& row) const {
    switch (row.contact) {
    case TaskContact::afterTask:
        return std::count(completeTask_.begin(), completeTask_.end(), std::get<int>(row.contactnum)) > 0;
    case TaskContact::fromDay:
        return clock_.getCurTime().day >= std::get<int>(row.contactnum);
    case TaskContact::atPlace:
        break;
    }
    return true;
}

} // namespace tolvane
