/*
 * Turns a touch into a percentage and places the bar and the knob by it; `resized` does the
 * placing for a new value as well as for a new size.
 */
#include "engine/ui/Slider.h"

namespace tolvane {

Slider::Slider(Stage& stage, std::string_view barFrame, std::string_view knobFrame, Insets barSlice)
    : Sprite(stage), bar_(add<ProgressBar>(barFrame)), knob_(add<Sprite>(knobFrame)) {
    bar_.setSlice(barSlice);
    setTouchable(true);
}

Slider& Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    resized();
    return *this;
}

Slider& Slider::onChange(std::function<void(int)> handler) {
    onTouch([this, handler = std::move(handler)](const Touch& touch) {
        if (touch.isDown()) {
            handler(percent_);
        }
    });
    return *this;
}

void Slider::touched(const Touch& touch) {
    // A slider without width would divide by zero.
    if (touch.isDown() && size().width > 0) {
        // At 50 of a width of 200 this gives 25. A finger beyond either end gives less than 0 or
        // more than 100, which `setPercent` clamps.
        setPercent(static_cast<int>(std::lround(fromScreen(touch.position).x / size().width * 100)));
    }
}

void Slider::resized() {
    bar_.setPercent(percent_).setSize({size().width, bar_.size().height}).setPosition(size().centre());
    knob_.setPosition({size().width * percent_ / 100, size().height / 2});
}

} // namespace tolvane
