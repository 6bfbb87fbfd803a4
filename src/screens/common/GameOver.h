#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

/// Shows the day on which the party fell for good. Making it starts a new game at once, so quitting doesn't undo that.
class GameOver : public Screen {
public:
    GameOver(Stage& stage, Context& context);
};

} // namespace tolvane
