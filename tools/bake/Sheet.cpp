#include "Sheet.h"

#include "Image.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace tolvane::bake {
namespace {

constexpr int kBorderPixels = 2;
/// Pages this size decode in a fraction of the time of one big picture, and every graphics card takes them.
constexpr int kPageSide = 2048;

/// Places what fits of the rectangles that are not yet placed on a page of their own, in the narrowest square strip
/// that holds them all, or else the whole page. Gives the page's width.
int placePage(std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_rect*> waiting;
    for (auto& rect : rects) {
        if (rect.was_packed == 0) {
            waiting.push_back(&rect);
        }
    }
    std::vector<stbrp_rect> trial;
    trial.reserve(waiting.size());
    for (const stbrp_rect* rect : waiting) {
        trial.push_back(*rect);
    }
    for (int width = 256;; width += 256) {
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
        stbrp_context context;
        stbrp_init_target(&context, width, width, nodes.data(), width);
        const bool isAll = stbrp_pack_rects(&context, trial.data(), static_cast<int>(trial.size())) != 0;
        if (isAll || width == kPageSide) {
            if (std::ranges::none_of(trial, [](const stbrp_rect& rect) { return rect.was_packed != 0; })) {
                throw std::runtime_error{fmt::format("a frame doesn't fit {0} x {0} pixels", kPageSide)};
            }
            for (std::size_t i = 0; i < trial.size(); ++i) {
                *waiting[i] = trial[i];
            }
            return width;
        }
    }
}
/// `rect` is in pixels of the sheet, y downwards. The rest is in units from the frame's lower left corner, y upwards:
/// `box` is where those pixels go and `origin` is the drawing's point (0, 0).
std::string describe(const Drawing& drawing, const Image& image, PixelRect inked, int x, int y, int page) {
    const Box &view = drawing.viewBox, &canvas = drawing.canvas;
    const double unitsX = canvas.width / image.width(), unitsY = canvas.height / image.height();
    const double bottom = view.y + view.height;
    return fmt::format("  <key>{}</key>\n  <dict>"
                       "<key>rect</key><string>{},{},{},{}</string>"
                       "<key>size</key><string>{:g},{:g}</string>"
                       "<key>box</key><string>{:g},{:g},{:g},{:g}</string>"
                       "<key>origin</key><string>{:g},{:g}</string>{}</dict>\n",
                       drawing.name, x, y, inked.width, inked.height, view.width, view.height,
                       canvas.x + inked.x * unitsX - view.x, bottom - canvas.y - (inked.y + inked.height) * unitsY,
                       inked.width * unitsX, inked.height * unitsY, 0 - view.x, bottom,
                       page == 0 ? "" : fmt::format("<key>page</key><string>{}</string>", page));
}

} // namespace

int pagesIn(std::string_view plist) {
    int pages = 1;
    constexpr std::string_view kPage = "<key>page</key><string>";
    for (auto at = plist.find(kPage); at != std::string_view::npos; at = plist.find(kPage, at + 1)) {
        pages = std::max(pages, 1 + std::stoi(std::string{plist.substr(at + kPage.size(), 4)}));
    }
    return pages;
}

Sheet packSheet(const std::vector<const Frame*>& frames) {
    std::vector<Image> images;
    std::vector<PixelRect> inked;
    std::vector<stbrp_rect> places;
    for (const Frame* frame : frames) {
        const auto area = inked.emplace_back(images.emplace_back(Image::fromPng(frame->png)).inkedArea());
        places.push_back({.w = area.width + 2 * kBorderPixels, .h = area.height + 2 * kBorderPixels});
    }

    Sheet sheet;
    std::string entries;
    std::vector<bool> isDone(frames.size());
    for (int page = 0; std::ranges::find(isDone, false) != isDone.end(); ++page) {
        const int width = placePage(places);
        int height = 1;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (places[i].was_packed != 0 && !isDone[i]) {
                height = std::max(height, places[i].y + places[i].h);
            }
        }
        Image picture{width, height};
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (places[i].was_packed == 0 || isDone[i]) {
                continue;
            }
            isDone[i] = true;
            const int x = places[i].x + kBorderPixels, y = places[i].y + kBorderPixels;
            picture.paste(images[i], inked[i], x, y, kBorderPixels);
            entries += describe(frames[i]->drawing, images[i], inked[i], x, y, page);
        }
        sheet.pages.push_back(picture.toPng());
    }
    if (sheet.pages.empty()) {
        sheet.pages.push_back(Image{1, 1}.toPng());
    }
    sheet.plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                  " <key>frames</key>\n <dict>\n" +
                  entries + " </dict>\n</dict>\n</plist>\n";
    return sheet;
}

} // namespace tolvane::bake
