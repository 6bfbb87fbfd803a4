#pragma once

#include "Drawing.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace tolvane::bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in memory, transparent until something is drawn on them.
class Image {
public:
    Image(int width, int height);

    [[nodiscard]] static Image render(const Drawing& drawing, double density);
    [[nodiscard]] static Image fromPng(const Path& path);

    [[nodiscard]] int width() const { return cairo_image_surface_get_width(surface()); }
    [[nodiscard]] int height() const { return cairo_image_surface_get_height(surface()); }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }

    /// What is not transparent, with one clear pixel around it where there is room, to keep its edges smooth.
    [[nodiscard]] PixelRect inkedArea() const;

    /// Copies `area` of `source` to (x, y) and repeats its outermost pixels `border` times around it, so that smooth
    /// scaling never reads a neighbour.
    void paste(const Image& source, PixelRect area, int x, int y, int border);

    [[nodiscard]] std::string toPng() const;
    [[nodiscard]] std::string toJpeg() const;

private:
    explicit Image(cairo_surface_t* surface);

    [[nodiscard]] std::uint32_t* row(int y) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

} // namespace tolvane::bake
