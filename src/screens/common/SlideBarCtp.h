#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Progress.h"

namespace tolvane {

/// Makes a number slider with a minus and a plus button out of seven widgets of a layout. It must live as long as they
/// do.
class SlideBarCtp {
public:
    struct WidgetNames {
        const char* minusButton = "reduce";
        const char* plusButton = "add";
        const char* slidePanel = "slidePanel";
        const char* sliderBackground = "slideBg";
        const char* sliderIcon = "slideIcon";
        const char* valueText = "num";
        /// Lies over the track, and is filled up to the knob.
        const char* sliderFill = "slideFill";
    };

    /// The widgets are looked for below `group`.
    SlideBarCtp(Node& group, const WidgetNames& names);
    SlideBarCtp(const SlideBarCtp&) = delete;
    SlideBarCtp& operator=(const SlideBarCtp&) = delete;

    /// Starts afresh at `min`. With nothing to choose, it holds 0 and takes no touches, in red unless `min` is 0.
    void setMin_Max(int min, int max);

    /// Runs after every touch that sets the value.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    [[nodiscard]] int curNumValue() const { return value_; }

private:
    void drag(Vec2 point);
    void choose(int value, double fraction);
    void show(int value, double fraction);
    [[nodiscard]] double fractionOf(int value) const { return static_cast<double>(value) / max_; }

    Sprite& minusButton_;
    Sprite& plusButton_;
    Node& slidePanel_;
    Node& track_;
    ProgressBar& fill_;
    Sprite& knob_;
    Label& text_;
    Color textColor_;
    int min_ = 0;
    int max_ = 0;
    int value_ = 0;
    std::function<void()> callback_;
};

} // namespace tolvane
