#include "screens/map/ConfirmLayer.h"

#include "engine/ui/Button.h"
#include "screens/common/ZOrder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {
namespace {

/// Between a confirm button and a widget of the HUD, so that the two never look like one.
constexpr double kHudGap = 8;
/// Edges that meet are not taken for an overlap.
constexpr double kTouching = 1e-6;

/// The areas of the HUD's widgets, each with its margin. A widget is a named child; the shading is unnamed.
std::vector<Rect> widgetsOf(const Node& hud) {
    std::vector<Rect> widgets;
    for (const Node* child : hud.children()) {
        if (child->name().empty() || !child->isVisible() || dynamic_cast<const ConfirmLayer*>(child) != nullptr) {
            continue;
        }
        if (const auto area = child->drawnArea()) {
            widgets.push_back(
                {area->x - kHudGap, area->y - kHudGap, area->width + 2 * kHudGap, area->height + 2 * kHudGap});
        }
    }
    return widgets;
}

bool overlaps(const Rect& a, const Rect& b) {
    const Rect common = intersection(a, b);
    return common.width > kTouching && common.height > kTouching;
}

/// Finds where in one row of the screen a button of some size may stand.
struct Row {
    Size button;
    double y; ///< of the button's middle
    std::span<const Rect> keepClear;

    [[nodiscard]] bool isClearAt(double x) const {
        const Rect rect = Rect::centredOn({x, y}, button);
        const bool isOnScreen = rect.x >= -kTouching && rect.right() <= kScreenSize.width + kTouching &&
                                rect.y >= -kTouching && rect.top() <= kScreenSize.height + kTouching;
        return isOnScreen && std::none_of(keepClear.begin(), keepClear.end(),
                                          [&](const Rect& widget) { return overlaps(rect, widget); });
    }

    /// The middle nearest to `x` that is whole on the screen and clear, if the row has one. It lies at an edge of the
    /// screen or of a widget, unless `x` itself will do.
    [[nodiscard]] std::optional<double> nearestClear(double x) const {
        const double half = button.width / 2;
        std::vector<double> tries{x, half, kScreenSize.width - half};
        for (const Rect& widget : keepClear) {
            tries.push_back(widget.x - half);
            tries.push_back(widget.right() + half);
        }
        std::optional<double> best;
        for (const double at : tries) {
            if (isClearAt(at) && (!best || std::abs(at - x) < std::abs(*best - x))) {
                best = at;
            }
        }
        return best;
    }
};

/// The middle of a button that stands over what it asks about, or hangs under it, whole on the screen and clear.
Vec2 clearCentre(Size button, const ConfirmSpot& spot, std::span<const Rect> keepClear) {
    const double half = button.width / 2;
    // As far in from the sides of the screen as it sticks out; that much moving is never avoided.
    const double x = std::clamp(spot.foot.x, half, kScreenSize.width - half);
    const Row over{button, spot.foot.y + button.height / 2, keepClear};
    const Row under{button, spot.head.y - button.height / 2, keepClear};
    if (over.isClearAt(x)) {
        return {x, over.y};
    }
    if (under.isClearAt(x)) {
        return {x, under.y};
    }
    // Moved sideways, by as little as the two rows allow.
    const auto overX = over.nearestClear(x), underX = under.nearestClear(x);
    if (overX && (!underX || std::abs(*overX - x) <= std::abs(*underX - x))) {
        return {*overX, over.y};
    }
    if (underX) {
        return {*underX, under.y};
    }
    // Only a HUD that filled the screen would leave no room; then the button at least stays on the screen.
    return {x, std::clamp(over.y, button.height / 2, kScreenSize.height - button.height / 2)};
}

} // namespace

ConfirmLayer& ConfirmLayer::ask(Node& hud, const ConfirmLook& look, const ConfirmSpot& spot, Answer answer) {
    const std::vector<Rect> widgets = widgetsOf(hud);
    auto& layer = hud.addAt<ConfirmLayer>(kTopZ, look, std::move(answer));
    layer.button_.setPosition(layer.fromScreen(clearCentre(layer.button_.size(), spot, widgets)));
    return layer;
}

ConfirmLayer::ConfirmLayer(Stage& stage, const ConfirmLook& look, Answer answer)
    : Node(stage), button_(add<Button>(look.normal, look.pressed)), answer_(std::move(answer)) {
    setName("confirmLayer").setSize(kScreenSize).onPress([this] { finish(false); });
    button_.setName("okBtn").onTap([this] { finish(true); });
    button_.add<Sprite>(look.badge).setPosition(button_.size().centre());
}

void ConfirmLayer::finish(bool isConfirmed) {
    remove();
    answer_(isConfirmed);
}

} // namespace tolvane
