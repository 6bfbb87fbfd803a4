#pragma once

#include "base/Geometry.h"

#include <array>
#include <span>

// The lane that the monsters walk down: a trapezoid from the front line, distance 0, up to distance 50.

namespace tolvane {

inline constexpr double GWalkEndPosY = 500;
inline constexpr double GWalkStartPosY = kScreenCentre.y - 100;
inline constexpr double GWalkStartLPosX = kScreenCentre.x / 2;
inline constexpr double GWalkStartRPosX = kScreenCentre.x / 2 + kScreenCentre.x;
inline constexpr int GDistance = 50;

namespace corridor {

inline constexpr double kHeightPixels = GWalkStartPosY - GWalkEndPosY;

[[nodiscard]] constexpr double pixels(double units) {
    return kHeightPixels * units / GDistance;
}

[[nodiscard]] constexpr double yAt(double distance) {
    return GWalkEndPosY + pixels(distance);
}

/// The height above the front line in units, rounded up.
[[nodiscard]] int distanceAt(double y);

/// Near left, near right, far right and far left: anticlockwise.
using Band = std::array<Vec2, 4>;

/// The slice of the corridor between two distances, in which an item can be aimed.
[[nodiscard]] Band band(double near, double far);

/// The strip across the whole screen, `range` units high, that an effect at `point` reaches.
[[nodiscard]] constexpr Rect effectBand(Vec2 point, double range) {
    return Rect::centredOn({kScreenCentre.x, point.y}, {kScreenSize.width, pixels(range)});
}

} // namespace corridor

/// Whether an anticlockwise polygon holds the point. Its near edge belongs to it, give or take a pixel.
[[nodiscard]] bool checkPointIsInGreenArea(Vec2 point, std::span<const Vec2> polygon);

} // namespace tolvane
