#pragma once

#include "base/Geometry.h"
#include "engine/platform/Color.h"

#include <string>
#include <vector>

struct SDL_Surface;

namespace tolvane {

/// A picture in main memory, row by row from the top. Colours are premultiplied by their opacity, which is what keeps
/// dark fringes off scaled edges.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Color> colors;

    Pixels() = default;
    Pixels(int columns, int rows, Color fill = kTransparent);

    /// Decodes a PNG or a JPEG. Throws if it can't.
    [[nodiscard]] static Pixels load(const std::string& path);

    /// Reads the size of a PNG or a JPEG without decoding it. Throws if it is neither.
    [[nodiscard]] static Size measure(const std::string& path);

    /// Copies the surface and frees it. Throws SDL's last error if it is null.
    [[nodiscard]] static Pixels take(SDL_Surface* surface);

    [[nodiscard]] Color at(int x, int y) const { return colors[y * width + x]; }
    [[nodiscard]] bool isOpaque() const;

    /// Paints `source` over these pixels with its top left corner at (x, y).
    void paint(const Pixels& source, int x, int y);

    /// Makes each of red, green and blue 0.4 times their sum.
    void grey();

    void savePng(const std::string& path) const;
};

} // namespace tolvane
