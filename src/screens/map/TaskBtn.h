#pragma once

#include "rules/tables/WorldRows.h"
#include "screens/map/MapObject.h"

namespace tolvane {

/// The pin with a task giver's face. Its button is "giver_" and the giver's id.
class TaskBtn : public MapObject {
public:
    TaskBtn(Stage& stage, std::string_view pinFrame, const TaskNpc& giver);
};

} // namespace tolvane
