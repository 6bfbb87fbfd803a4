#pragma once

#include "rules/save/GameData.h"
#include "rules/tables/WorldRows.h"

namespace tolvane {

class TimeSystemManager;

/// Knows how far each chain of tasks has come, and which tasks the player can see now.
class TaskData {
public:
    TaskData(const Tables& tables, GameData& data, const TimeSystemManager& clock)
        : tables_(tables), data_(data), clock_(clock) {}

    /// Takes up the game that `GameData` now holds, and starts the chains that it lacks.
    void start();

    /// The live entries of the chains whose current task is visible, offered or accepted, by ascending chain.
    [[nodiscard]] std::vector<TaskProgress*> getDoingTaskList();

    /// The task that speaks by itself when this map is entered, or null. Of the tasks that tell themselves only the
    /// first may, so one that waits elsewhere keeps the others silent.
    [[nodiscard]] TaskProgress* findTaskToldOn(const std::string& mapName);
    /// The first task that speaks by itself at the campsite, or null.
    [[nodiscard]] TaskProgress* findTaskToldAtCampsite();

    /// The ids of the tasks that have been completed.
    [[nodiscard]] const std::vector<int>& completeTask() const { return completeTask_; }

    /// Completes a chain's current task and offers the next. The caller saves.
    void complete(TaskProgress& chain);

private:
    [[nodiscard]] bool isVisible(const TaskRow& row) const;

    const Tables& tables_;
    GameData& data_;
    const TimeSystemManager& clock_;
    std::vector<int> completeTask_;
};

} // namespace tolvane
