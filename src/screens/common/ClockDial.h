#pragma once

#include "engine/graphics/Progress.h"

namespace tolvane {

class Game;

/// Draws the day, the season, the time, the daylight and the temperature on the dial of the map's or the campsite's
/// layout, and the day of the next tide on its banner. It must not outlive that layout.
class ClockDial {
public:
    /// Builds the dial's discs and fills the banner; the dial shows the time only after the first `redraw`.
    ClockDial(Node& layout, const Game& game);

    void redraw();

private:
    Node& layout_;
    Node& dial_;
    const Game& game_;
    ProgressDial& daylight_;
};

} // namespace tolvane
