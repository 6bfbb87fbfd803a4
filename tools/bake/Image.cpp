/*
 * Holds pictures as cairo surfaces and takes them from SVG or PNG to encoded bytes. Rendering has
 * librsvg draw on a fresh surface, inkedArea finds the part worth keeping, paste copies such a
 * part into another picture, and the encoders append their output to a string. Pixels are read and
 * written directly through row(), which takes them to be 32 bits wide, so cairo has to be told
 * before and after such access. Failures of the libraries become exceptions.
 */
#include "Image.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace tolvane::bake {

// Takes ownership of the surface. Cairo reports a failed creation by the status of the surface,
// not by a null pointer. The member owns the surface before the check, so it is released when this
// throws.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const auto status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error{cairo_status_to_string(status)};
    }
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::fromPng(const Path& path) {
    return Image{cairo_image_surface_create_from_png(path.c_str())};
}

Image Image::render(const Drawing& drawing, double density) {
    // Rounds up so that a part of a pixel isn't cut off: 10.2 units at density 2 take 21 pixels.
    Image image{static_cast<int>(std::ceil(drawing.canvas.width * density)),
                static_cast<int>(std::ceil(drawing.canvas.height * density))};
    GError* error = nullptr;
    if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()),
                                                 drawing.svg.size(), &error)) {
        cairo_t* context = cairo_create(image.surface());
        const RsvgRectangle viewport{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        g_object_unref(handle);
    }
    // Loading and drawing report through the same error, which is looked at after the context and
    // the handle have been released.
    if (error != nullptr) {
        const auto message = fmt::format("{}: {}: {}", drawing.source.string(), drawing.name, error->message);
        g_error_free(error);
        throw std::runtime_error{message};
    }
    // Finishes cairo's pending drawing before row() reads the memory behind its back.
    cairo_surface_flush(image.surface());
    return image;
}

std::uint32_t* Image::row(int y) const {
    // The stride is in bytes and may exceed four times the width, so the offset is added before
    // the cast.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) +
                                            y * cairo_image_surface_get_stride(surface()));
}

PixelRect Image::inkedArea() const {
    const int columns = width(), rows = height();
    int left = columns, right = -1, top = rows, bottom = -1;
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (pixels[x] == 0) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A picture without ink gives one pixel, so that the area has a size to pack and to paste.
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Right and bottom are the last inked pixels, so adding 2 gives the end behind the clear one.
    // Ink in columns 5 to 7 of 20 gives x 4 and width 5.
    return {left, top, std::min(right + 2, columns) - left, std::min(bottom + 2, rows) - top};
}

// The target needs room for the border on all sides, and the area must not be empty. With a border
// of 2, an area 3 pixels wide is read at columns 0 0 0 1 2 2 2.
void Image::paste(const Image& source, PixelRect area, int x, int y, int border) {
    for (int dy = -border; dy < area.height + border; ++dy) {
        const std::uint32_t* from = source.row(area.y + std::clamp(dy, 0, area.height - 1)) + area.x;
        std::uint32_t* to = row(y + dy) + x;
        for (int dx = -border; dx < area.width + border; ++dx) {
            to[dx] = from[std::clamp(dx, 0, area.width - 1)];
        }
    }
    cairo_surface_mark_dirty(surface());
}

std::string Image::toPng() const {
    std::string png;
    const auto append = [](void* to, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface(), append, &png);
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error{cairo_status_to_string(status)};
    }
    return png;
}

std::string Image::toJpeg() const {
    constexpr int kQuality = 92;
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height(); ++y) {
        for (const std::uint32_t *pixel = row(y), *end = pixel + width(); pixel != end; ++pixel) {
            for (const int shift : {16, 8, 0}) {
                // The cast keeps the lowest byte, so 0xff336699 gives 33, 66 and 99 in
                // hexadecimal. Alpha is dropped; as cairo's colours are premultiplied, clear parts
                // come out as if on black.
                rgb.push_back(static_cast<std::uint8_t>(*pixel >> shift));
            }
        }
    }
    std::string jpeg;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (stbi_write_jpg_to_func(append, &jpeg, width(), height(), 3, rgb.data(), kQuality) == 0) {
        throw std::runtime_error{"cannot encode a JPEG"};
    }
    return jpeg;
}

} // namespace tolvane::bake
