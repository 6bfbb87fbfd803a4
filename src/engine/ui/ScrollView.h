#pragma once

#include "engine/ui/DragView.h"

namespace tolvane {

/// Scrolls its content up and down, and lets it glide on after a flick.
class ScrollView : public DragView {
public:
    ScrollView(Stage& stage, Size size);

    /// At least the view's height. What is at the top of the view stays there, as far as the new height allows; the
    /// content's children keep their distance from its bottom.
    void setContentHeight(double height);
    [[nodiscard]] double contentHeight() const { return content().size().height; }

    /// How far the content has been pushed up: 0 when its top shows.
    [[nodiscard]] double scrolled() const { return scrolled_; }
    void scrollTo(double scrolled);

    /// Called whenever the content has moved.
    void onScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }

protected:
    void update(double seconds) override;
    void touched(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

private:
    [[nodiscard]] double range() const { return contentHeight() - size().height; }

    double scrolled_ = 0;
    bool isHeld_ = false;
    /// Both in units a frame: gliding is the player's gesture, which no time scale should hurry.
    double dragged_ = 0;
    double speed_ = 0;
    std::function<void()> onScroll_;
};

} // namespace tolvane
