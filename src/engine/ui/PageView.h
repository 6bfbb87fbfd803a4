#pragma once

#include "engine/ui/DragView.h"

namespace tolvane {

/// Pages side by side, of which one is on show; a sideways drag turns them.
class PageView : public DragView {
public:
    PageView(Stage& stage, Size size);

    /// An empty page of the view's size, after the others.
    Node& addPage();
    /// Goes back to the first page, without reporting a turn.
    void removePages();

    [[nodiscard]] int pageCount() const { return static_cast<int>(content().children().size()); }
    /// From 0. It changes when a turn begins, so it is never behind what the player asked for.
    [[nodiscard]] int page() const { return page_; }

    /// Does nothing for a page that isn't there.
    void scrollToPage(int page);

    /// How far a drag must go to turn a page; half the view's width unless set.
    void setThreshold(double distance) { threshold_ = distance; }

    /// Called when `page` has changed.
    void onTurn(std::function<void()> handler) { onTurn_ = std::move(handler); }

protected:
    void update(double seconds) override;
    void touched(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

private:
    [[nodiscard]] double restingX() const { return -page_ * size().width; }

    int page_ = 0;
    double threshold_;
    bool isHeld_ = false;
    std::function<void()> onTurn_;
};

} // namespace tolvane
