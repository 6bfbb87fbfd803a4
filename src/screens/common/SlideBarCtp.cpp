/*
 * Keeps one whole number in step with a knob, a fill bar and a "value/max" text. The buttons and a
 * drag both work out a value and a fraction of the track and hand them to choose, which stores,
 * draws and then calls back. A reset through setMin_Max draws directly, without the callback.
 */
#include "screens/common/SlideBarCtp.h"

#include "rules/Texts.h"
#include "screens/common/Palette.h"

namespace tolvane {

SlideBarCtp::SlideBarCtp(Node& group, const WidgetNames& names)
    : minusButton_(group.find<Sprite>(names.minusButton)),
      plusButton_(group.find<Sprite>(names.plusButton)),
      slidePanel_(group.find(names.slidePanel)),
      track_(group.find(names.sliderBackground)),
      fill_(group.find<ProgressBar>(names.sliderFill)),
      knob_(group.find<Sprite>(names.sliderIcon)),
      text_(group.find<Label>(names.valueText)),
      textColor_(text_.style().color) {
    const auto stepBy = [this](int step) {
        const int value = std::clamp(value_ + step, min_, max_);
        choose(value, fractionOf(value));
    };
    minusButton_.onTap([stepBy] { stepBy(-1); });
    plusButton_.onTap([stepBy] { stepBy(1); });
    slidePanel_.onTouch([this](const Touch& touch) {
        if (touch.isDown() && slidePanel_.isTouchable()) {
            drag(touch.position);
        }
    });
    setMin_Max(0, 0);
}

void SlideBarCtp::setMin_Max(int min, int max) {
    min_ = min;
    max_ = max;
    // A maximum of 0 is ruled out because fractionOf divides by it. A range of 3 to 2 holds the
    // value 0, yet the text reads "3/2".
    const bool isUsable = max >= min && max != 0;
    value_ = isUsable ? min : 0;
    showUsable(minusButton_, isUsable).setTouchable(isUsable);
    showUsable(plusButton_, isUsable).setTouchable(isUsable);
    showUsable(knob_, isUsable);
    slidePanel_.setTouchable(isUsable);
    text_.setColor(isUsable || min == 0 ? textColor_ : kShortRed);
    show(min, isUsable ? fractionOf(min) : 0);
}

void SlideBarCtp::drag(Vec2 point) {
    const double width = track_.bounds().width;
    // Takes the track as centred in the panel: with widths of 187 and 227 it starts 20 in.
    const double along = slidePanel_.fromScreen(point).x - (slidePanel_.size().width - width) / 2;
    const double least = fractionOf(min_);
    const double fraction = std::clamp(along / width, least, 1.0);
    // At the lower end the value is the minimum itself: in floating point 3 / 187 × 187 is a little more than 3.
    const int value = fraction == least ? min_ : static_cast<int>(std::ceil(fraction * max_));
    // The knob stays under the finger while the value is rounded up: half of 7 gives 4. With a
    // minimum of 0, the left end of a drag gives 1.
    choose(std::max(value, 1), fraction);
}

void SlideBarCtp::choose(int value, double fraction) {
    value_ = value;
    show(value, fraction);
    if (callback_) {
        callback_();
    }
}

void SlideBarCtp::show(int value, double fraction) {
    const Rect track = track_.bounds();
    knob_.setPosition({track.x + track.width * fraction, knob_.position().y});
    fill_.setPercent(fraction * 100);
    text_.setText(formatText("%d/%d", value, max_));
}

} // namespace tolvane
