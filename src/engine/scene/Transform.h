#pragma once

#include "base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace tolvane {

/// Takes points from one space into another: where its two axes point, and where its origin lies.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    [[nodiscard]] static Transform of(Vec2 position, double degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const double radians = degrees * std::numbers::pi / 180;
        const double sine = std::sin(radians), cosine = std::cos(radians);
        return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    }

    [[nodiscard]] static Transform moving(Vec2 by) { return {.origin = by}; }

    [[nodiscard]] Vec2 operator()(Vec2 point) const { return along(point) + origin; }

    /// `inner` first, then this.
    [[nodiscard]] Transform operator*(const Transform& inner) const {
        return {along(inner.xAxis), along(inner.yAxis), (*this)(inner.origin)};
    }

    [[nodiscard]] Transform inverse() const {
        const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const double scale = area == 0 ? 0 : 1 / area;
        Transform back{Vec2{yAxis.y, -xAxis.y} * scale, Vec2{-yAxis.x, xAxis.x} * scale, {}};
        back.origin = back.along(origin) * -1;
        return back;
    }

    /// The upright rectangle around `rect` once it is transformed.
    [[nodiscard]] Rect around(const Rect& rect) const {
        const double width = std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height;
        const double height = std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height;
        return Rect::centredOn((*this)(rect.centre()), {width, height});
    }

private:
    [[nodiscard]] Vec2 along(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
};

/// What two rectangles have in common; its size is 0 where they don't meet.
[[nodiscard]] inline Rect intersection(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.right(), b.right()) - x, 0.0), std::max(std::min(a.top(), b.top()) - y, 0.0)};
}

/// The smallest rectangle around both.
[[nodiscard]] inline Rect enclosing(const Rect& a, const Rect& b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

} // namespace tolvane
