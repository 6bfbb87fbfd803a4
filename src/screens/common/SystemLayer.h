#pragma once

#include "engine/scene/Stage.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// The panel that ends the program, without saving.
class SystemLayer : public Screen {
public:
    SystemLayer(Stage& stage, Context& context) : Screen(stage, context, "csd/systemLayer.csb") {
        onClick("end", [&stage] { stage.quit(); });
        onClick("closeBtn", [this] { close(); });
    }
};

} // namespace tolvane
