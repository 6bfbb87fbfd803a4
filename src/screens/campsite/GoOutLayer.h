#pragma once

#include "screens/common/Screen.h"
#include "screens/crafting/WarehouseLayer.h"

namespace tolvane {

/// The gate: a last chance to repack at the warehouse before the party leaves for the map.
class GoOutLayer : public Screen {
public:
    GoOutLayer(Stage& stage, Context& context) : Screen(stage, context, "csd/goOut.csb") {
        onClick("go", [&context] { context.changeScene(SceneName::GameMapScene); });
        onClick("pack", [this, &context] { add<WarehouseLayer>(context); });
        onClick("closeBtn", [this] { close(); });
    }
};

} // namespace tolvane
