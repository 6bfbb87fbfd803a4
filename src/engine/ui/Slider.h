#pragma once

#include "engine/graphics/Progress.h"

namespace tolvane {

/// A track with a knob that the player drags to a whole percentage.
class Slider : public Sprite {
public:
    Slider(Stage& stage, std::string_view barFrame, std::string_view knobFrame, Insets barSlice);

    /// Kept within 0 to 100. Doesn't count as a change.
    Slider& setPercent(int percent);
    [[nodiscard]] int percent() const { return percent_; }

    /// Called whenever the player's touch begins or moves on it.
    Slider& onChange(std::function<void(int percent)> handler);

protected:
    void touched(const Touch& touch) override;
    void resized() override;

private:
    ProgressBar& bar_;
    Sprite& knob_;
    int percent_ = 0;
};

} // namespace tolvane
