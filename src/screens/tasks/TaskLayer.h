#pragma once

#include "rules/world/TaskDialogue.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// Tells a chain's current task line by line. The last line shows what the task brings, and the buttons that take it
/// on, start its battle or hand it in.
class TaskLayer : public Screen {
public:
    /// `chain` is an entry of `TaskData::getDoingTaskList`.
    TaskLayer(Stage& stage, Context& context, TaskProgress& chain);

private:
    void showLine();
    void showRewards();
    void showAnswers();
    void agree();

    TaskDialogue dialogue_;
};

} // namespace tolvane
