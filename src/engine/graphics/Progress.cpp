/*
 * Shows the part of a picture that a percentage calls for. The bar hands drawFrame a share of its
 * width. The dial cuts the picture's box along two lines through its centre with keepRightOf, then
 * fills what is left with the matching texels. An action from sweep works through setPercent, so
 * it is held to the same limits.
 */
#include "engine/graphics/Progress.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Brush.h"

namespace tolvane {
namespace {

/// The part of a convex polygon that lies to the right of the line through `point` along `direction`.
std::vector<Vec2> keepRightOf(const std::vector<Vec2>& polygon, Vec2 point, Vec2 direction) {
    // Positive to the right of the line, 0 on it: seen from the origin along (0, 1), the corner
    // (1, 0) gives 1.
    const auto side = [&](Vec2 corner) {
        return (corner.x - point.x) * direction.y - (corner.y - point.y) * direction.x;
    };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (side(from) >= 0) {
            kept.push_back(from);
        }
        // The test is strict, so a corner that lies on the line isn't added a second time as a
        // crossing. Sides of 3 and -1 put the cut at 3 / (3 + 1), or 0.75 of the way.
        if (side(from) * side(to) < 0) {
            kept.push_back(from + (to - from) * (side(from) / (side(from) - side(to))));
        }
    }
    return kept;
}

} // namespace

Progress& Progress::setPercent(double percent) {
    // Written as a test for more than 0, so that a NaN ends up as 0 too.
    percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
    return *this;
}

ActionPtr Progress::sweep(double seconds, double from, double to) {
    // The action holds a plain pointer to this node and must not run after the node is gone.
    return act::tween(seconds, [this, from, to](double share) { setPercent(std::lerp(from, to, share)); });
}

void ProgressBar::draw(const Brush& brush) {
    if (frame() != nullptr) {
        drawFrame(brush, *frame(), size().width * percent() / 100);
    }
}

ProgressDial& ProgressDial::setAnticlockwise(bool anticlockwise) {
    anticlockwise_ = anticlockwise;
    return *this;
}

void ProgressDial::draw(const Brush& brush) {
    if (frame() == nullptr || !frame()->texture) {
        return;
    }
    const SpriteFrame& disc = *frame();
    const Rect& box = disc.box;
    const Brush fitted =
        brush.within(Transform::of({}, 0, {size().width / disc.size.width, size().height / disc.size.height}));
    const auto hand = [](double degrees) { return Transform::of({}, degrees, {1, 1}).yAxis; };

    // A sector is convex only up to half a turn, so a wider one is drawn in two.
    const double sweep = percent() * 3.6, first = anticlockwise_ ? 360 - sweep : 0;
    // At 75 percent the sweep is 270, drawn as 0 to 180 and 180 to 270. Anticlockwise, the same
    // sweep begins at 360 - 270 = 90 and ends at the top. At 0 percent the first pass already
    // stops.
    for (const double start : {0.0, 180.0}) {
        if (start >= sweep) {
            break;
        }
        std::vector<Vec2> sector{{box.x, box.y}, {box.x, box.top()}, {box.right(), box.top()}, {box.right(), box.y}};
        sector = keepRightOf(sector, disc.size.centre(), hand(first + start));
        // The closing hand is reversed, so that the side kept is the one the sweep has already
        // passed.
        sector = keepRightOf(sector, disc.size.centre(), hand(first + std::min(sweep, start + 180)) * -1);
        std::vector<Vertex> corners;
        corners.reserve(sector.size());
        for (const Vec2 corner : sector) {
            // Texels count downwards from the top while the box counts upwards, so the vertical
            // share is measured from box.top().
            corners.push_back({corner,
                               {disc.texels.x + (corner.x - box.x) / box.width * disc.texels.width,
                                disc.texels.y + (box.top() - corner.y) / box.height * disc.texels.height}});
        }
        fitted.fill(std::move(corners), disc.texture.get());
    }
}

} // namespace tolvane
