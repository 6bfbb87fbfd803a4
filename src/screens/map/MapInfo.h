#pragma once

#include "rules/save/WorldRecords.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// Tells where a road leads and how dangerous it is there, and asks whether to go.
class MapInfo : public Screen {
public:
    /// Calls `onStay` if it is closed without travelling.
    MapInfo(Stage& stage, Context& context, const ExitRecord& exit, std::function<void()> onStay);
};

} // namespace tolvane
