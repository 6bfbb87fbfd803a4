#include "Sheet.h"

#include "Image.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace tolvane::bake {
namespace {

constexpr int kBorderPixels = 2;
/// The largest texture that every graphics card takes.
constexpr int kMostPixelsASide = 4096;

/// Places the rectangles in the narrowest strip that is no higher than wide, or in the widest, and gives its width.
int place(std::vector<stbrp_rect>& rects) {
    for (int width = 256; width <= kMostPixelsASide; width += 256) {
        std::vector<stbrp_node> nodes(width);
        stbrp_context context;
        stbrp_init_target(&context, width, width, nodes.data(), width);
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0) {
            return width;
        }
    }
    throw std::runtime_error{fmt::format("the frames don't fit {0} x {0} pixels", kMostPixelsASide)};
}

/// `rect` is in pixels of the sheet, y downwards. The rest is in units from the frame's lower left corner, y upwards:
/// `box` is where those pixels go and `origin` is the drawing's point (0, 0).
std::string describe(const Drawing& drawing, const Image& image, PixelRect inked, int x, int y) {
    const Box &view = drawing.viewBox, &canvas = drawing.canvas;
    const double unitsX = canvas.width / image.width(), unitsY = canvas.height / image.height();
    const double bottom = view.y + view.height;
    return fmt::format("  <key>{}</key>\n  <dict>"
                       "<key>rect</key><string>{},{},{},{}</string>"
                       "<key>size</key><string>{:g},{:g}</string>"
                       "<key>box</key><string>{:g},{:g},{:g},{:g}</string>"
                       "<key>origin</key><string>{:g},{:g}</string></dict>\n",
                       drawing.name, x, y, inked.width, inked.height, view.width, view.height,
                       canvas.x + inked.x * unitsX - view.x, bottom - canvas.y - (inked.y + inked.height) * unitsY,
                       inked.width * unitsX, inked.height * unitsY, 0 - view.x, bottom);
}

} // namespace

Sheet packSheet(const std::vector<const Frame*>& frames) {
    std::vector<Image> images;
    std::vector<PixelRect> inked;
    std::vector<stbrp_rect> places;
    for (const Frame* frame : frames) {
        const auto area = inked.emplace_back(images.emplace_back(Image::fromPng(frame->png)).inkedArea());
        places.push_back({.w = area.width + 2 * kBorderPixels, .h = area.height + 2 * kBorderPixels});
    }
    const int width = place(places);
    int height = 1;
    for (const auto& place : places) {
        height = std::max(height, place.y + place.h);
    }

    Image sheet{width, height};
    std::string entries;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int x = places[i].x + kBorderPixels, y = places[i].y + kBorderPixels;
        sheet.paste(images[i], inked[i], x, y, kBorderPixels);
        entries += describe(frames[i]->drawing, images[i], inked[i], x, y);
    }
    return {sheet.toPng(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                           " <key>frames</key>\n <dict>\n" +
                               entries + " </dict>\n</dict>\n</plist>\n"};
}

} // namespace tolvane::bake
