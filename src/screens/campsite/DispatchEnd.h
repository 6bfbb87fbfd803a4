#pragma once

#include "rules/save/CampRecords.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// Tells how a due expedition went, and settles it if the player agrees. Each opening rolls afresh.
class DispatchEnd : public Screen {
public:
    DispatchEnd(Stage& stage, Context& context, const ExpeditionRecord& expedition, std::function<void()> onSettled);
};

} // namespace tolvane
