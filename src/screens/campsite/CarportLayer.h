#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

/// A look into the carport, where there is nothing to do.
class CarportLayer : public Screen {
public:
    CarportLayer(Stage& stage, Context& context) : Screen(stage, context, "csd/carport.csb") {
        onClick("closeBtn", [this] { close(); });
    }
};

} // namespace tolvane
