#include "engine/ui/ScrollView.h"

namespace tolvane {
namespace {

/// The share of its speed that gliding content keeps from one frame to the next.
constexpr double kGlide = 0.94;
/// How much the latest frame of a drag counts towards the speed that it is let go at.
constexpr double kLatestDragWeight = 0.45;
constexpr double kStandstill = 0.3;
/// A touch on content that glides faster than this only stops it.
constexpr double kTooFastToTap = 6;

} // namespace

ScrollView::ScrollView(Stage& stage, Size size) : DragView(stage, size) {
    setContentHeight(0);
    setUpdating(true);
}

void ScrollView::setContentHeight(double height) {
    content().setSize({size().width, std::max(height, size().height)});
    scrolled_ = std::min(scrolled_, range());
    content().setPosition({0, scrolled_ - range()});
}

void ScrollView::scrollTo(double scrolled) {
    const double before = std::exchange(scrolled_, std::clamp(scrolled, 0.0, range()));
    content().setPosition({0, scrolled_ - range()});
    if (scrolled_ == before) {
        speed_ = 0;
    } else if (onScroll_) {
        onScroll_();
    }
}

bool ScrollView::interceptTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        return std::abs(std::exchange(speed_, 0)) > kTooFastToTap;
    }
    return range() > 0 && std::abs(touch.position.y - touch.start.y) >= kDragDistance;
}

void ScrollView::touched(const Touch& touch) {
    isHeld_ = touch.isDown();
    if (touch.phase == Touch::Phase::began) {
        speed_ = 0;
    }
    if (touch.phase == Touch::Phase::moved) {
        dragged_ += touch.delta().y;
        scrollTo(scrolled_ + touch.delta().y);
    }
}

void ScrollView::update(double /*seconds*/) {
    const double dragged = std::exchange(dragged_, 0);
    if (isHeld_) {
        speed_ = std::lerp(speed_, dragged, kLatestDragWeight);
    } else if (std::abs(speed_) > kStandstill) {
        speed_ *= kGlide;
        scrollTo(scrolled_ + speed_);
    }
}

} // namespace tolvane
