#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

/// Offers a fallen party one of its revivals, or a new game.
class ReliveLayer : public Screen {
public:
    ReliveLayer(Stage& stage, Context& context);
};

/// Lays the revive screen over the scene while revivals are left, and the game-over screen after that.
void showDefeatScreen(Node& scene, Context& context);

} // namespace tolvane
