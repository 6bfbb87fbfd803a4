#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

/// The portraits of those who wait for an accepted task, each named "task_" and the task's id. Tapping one opens its
/// dialogue; a touch anywhere else closes the list.
class TaskList : public Screen {
public:
    /// The portraits hang in columns below `top`, a point of the screen.
    TaskList(Stage& stage, Context& context, Vec2 top);
};

} // namespace tolvane
