#include "engine/ui/PageView.h"

namespace tolvane {
namespace {

/// Pages slide home by this share of the way on each frame, and at least this far.
constexpr double kSlideShare = 0.25;
constexpr double kLeastSlide = 12;
/// Past the first and the last page the content follows the finger only reluctantly.
constexpr double kOverdragShare = 0.3;

} // namespace

PageView::PageView(Stage& stage, Size size) : DragView(stage, size), threshold_(size.width / 2) {
    setUpdating(true);
}

Node& PageView::addPage() {
    const double x = pageCount() * size().width;
    return content().add<Node>().setSize(size()).setPosition({x, 0});
}

void PageView::removePages() {
    content().removeChildren();
    content().setPosition({});
    page_ = 0;
}

void PageView::scrollToPage(int page) {
    if (page < 0 || page >= pageCount() || page == page_) {
        return;
    }
    page_ = page;
    if (const auto handler = onTurn_) {
        handler();
    }
}

bool PageView::interceptTouch(const Touch& touch) {
    // What is under the finger during a turn may belong to the page that is leaving.
    if (touch.phase == Touch::Phase::began) {
        return content().position().x != restingX();
    }
    return pageCount() > 1 && std::abs(touch.position.x - touch.start.x) >= kDragDistance;
}

void PageView::touched(const Touch& touch) {
    isHeld_ = touch.isDown();
    const double distance = touch.position.x - touch.start.x;
    const int towards = page_ + (distance < 0 ? 1 : -1);
    if (touch.phase == Touch::Phase::moved && pageCount() > 1) {
        const double share = towards < 0 || towards >= pageCount() ? kOverdragShare : 1;
        content().setPosition({content().position().x + touch.delta().x * share, 0});
    } else if (!isHeld_ && std::abs(distance) >= threshold_) {
        scrollToPage(towards);
    }
}

void PageView::update(double /*seconds*/) {
    if (isHeld_) {
        return;
    }
    const double way = restingX() - content().position().x;
    const double slide = std::max(std::abs(way) * kSlideShare, kLeastSlide);
    content().setPosition(
        {std::abs(way) <= slide ? restingX() : content().position().x + std::copysign(slide, way), 0});
}

} // namespace tolvane
