#pragma once

#include <cstdint>

namespace tolvane {

/// Red, green, blue and opacity, each from 0 to 255. White and opaque unless told otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour seen through `filter`.
    constexpr Color operator*(Color filter) const {
        return {scale(r, filter.r), scale(g, filter.g), scale(b, filter.b), scale(a, filter.a)};
    }

    /// The same colour with its opacity multiplied by `opacity` (0 to 1).
    [[nodiscard]] constexpr Color faded(double opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(a * opacity)};
    }

    [[nodiscard]] constexpr Color premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }

private:
    static constexpr std::uint8_t scale(int value, int by) {
        return static_cast<std::uint8_t>((value * by + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace tolvane
