#pragma once

#include "engine/scene/Stage.h"

namespace tolvane {

/// Keeps the game at 60 frames a second whatever the display does, because fights count frames.
class FramePacer {
public:
    /// After a longer stall the game goes on from where it was, rather than race through what it missed.
    static constexpr int kMostFramesPerDrawing = 5;

    /// How many frames to step before drawing again; 0 when it is too early. `now` is in seconds.
    [[nodiscard]] int framesDue(double now) {
        // Waking a little early counts as on time, or a 60 Hz display would get none and two frames in turn.
        const double late = now - nextFrame_ + kFrameSeconds / 4;
        if (late < 0) {
            return 0;
        }
        const double due = std::floor(late / kFrameSeconds) + 1;
        if (due > kMostFramesPerDrawing) {
            nextFrame_ = now + kFrameSeconds;
            return kMostFramesPerDrawing;
        }
        nextFrame_ += due * kFrameSeconds;
        return static_cast<int>(due);
    }

    [[nodiscard]] double secondsUntilNextFrame(double now) const { return std::max(nextFrame_ - now, 0.0); }

private:
    double nextFrame_ = 0;
};

} // namespace tolvane
