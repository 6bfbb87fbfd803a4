#pragma once

#include "engine/graphics/Sprite.h"

namespace tolvane {

/// A picture of which a percentage shows; all of it at first.
class Progress : public Sprite {
public:
    using Sprite::Sprite;

    /// Kept within 0 to 100.
    Progress& setPercent(double percent);
    [[nodiscard]] double percent() const { return percent_; }

    /// An action for this node to run, which takes it from one percentage to another.
    [[nodiscard]] ActionPtr sweep(double seconds, double from, double to);

private:
    double percent_ = 100;
};

/// Fills from left to right.
class ProgressBar : public Progress {
public:
    using Progress::Progress;

protected:
    void draw(const Brush& brush) override;
};

/// Fills like a clock, from the top.
class ProgressDial : public Progress {
public:
    using Progress::Progress;

    ProgressDial& setAnticlockwise(bool anticlockwise);

protected:
    void draw(const Brush& brush) override;

private:
    bool anticlockwise_ = false;
};

} // namespace tolvane
