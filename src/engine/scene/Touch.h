#pragma once

#include "base/Geometry.h"

namespace tolvane {

/// One moment of the single touch, in screen coordinates.
struct Touch {
    enum class Phase {
        began,
        moved,
        /// Released on the node that took it.
        ended,
        /// Released elsewhere, or taken over by a scrolling parent.
        cancelled,
    };

    Phase phase = Phase::began;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    [[nodiscard]] Vec2 delta() const { return position - previous; }
    [[nodiscard]] bool isDown() const { return phase == Phase::began || phase == Phase::moved; }
};

} // namespace tolvane
