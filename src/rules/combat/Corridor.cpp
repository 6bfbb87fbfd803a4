/*
 * Turns screen heights into corridor distances, cuts slices out of the trapezoid and tests whether
 * a point lies in one.
 */
#include "rules/combat/Corridor.h"

namespace tolvane {

int corridor::distanceAt(double y) {
    // A unit is 7.2 pixels, which a double can't hold: without the slack, distance 3 would round up to 4.
    constexpr double kSlackUnits = 1e-9;
    // At y 510 the point is 10 / 7.2 = 1.39 units up, which gives 2.
    return static_cast<int>(std::ceil((y - GWalkEndPosY) * GDistance / kHeightPixels - kSlackUnits));
}

corridor::Band corridor::band(double near, double far) {
    const auto left = [](double distance) { return Vec2{GWalkStartLPosX * distance / GDistance, yAt(distance)}; };
    const auto right = [](double distance) {
        return Vec2{kScreenSize.width - (kScreenSize.width - GWalkStartRPosX) * distance / GDistance, yAt(distance)};
    };
    return {left(near), right(near), right(far), left(far)};
}

bool checkPointIsInGreenArea(Vec2 point, std::span<const Vec2> polygon) {
    double radians = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i] - point;
        const Vec2 to = polygon[(i + 1) % polygon.size()] - point;
        // A point on the near edge sees its ends in opposite directions, where the sign of the
        // angle is unreliable, so it is accepted here.
        if (std::abs(from.y) < 1 && std::abs(to.y) < 1 && from.x <= 0 && to.x >= 0) {
            return true;
        }
        // Signed angles add up to a full turn around an inside point and to about 0 around an
        // outside one.
        radians += std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    }
    constexpr double kFullTurnRadians = 6.28;
    return std::abs(kFullTurnRadians - radians) < 0.01;
}

} // namespace tolvane
