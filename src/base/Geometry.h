#pragma once

#include <cmath>

namespace tolvane {

/// A point or a displacement. y grows upwards everywhere in the game.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] constexpr double lengthSquared() const { return x * x + y * y; }
    [[nodiscard]] double length() const { return std::sqrt(lengthSquared()); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;

    /// The middle of an area of this size, measured from its lower left corner.
    [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its lower left corner and its size. Its edges belong to it.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect centredOn(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double top() const { return y + height; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

/// The design resolution: every position on the screen is given in these units, whatever the window's size.
inline constexpr Size kScreenSize{1080, 1920};
inline constexpr Vec2 kScreenCentre = kScreenSize.centre();

} // namespace tolvane
