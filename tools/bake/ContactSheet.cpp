/*
 * Lays drawings out in rows on one PNG, each with its name below it. All drawings are rendered
 * first, since their pixel sizes decide the places, and the places decide the size of the sheet.
 * Only then is the sheet created and painted.
 */
#include "ContactSheet.h"

#include "Image.h"
#include "Parallel.h"

#include <algorithm>
#include <optional>

namespace tolvane::bake {
namespace {

constexpr int kWidthPixels = 1090;
constexpr int kGapPixels = 6;
constexpr int kCaptionPixels = 13;

std::vector<Drawing> drawingsOf(const std::vector<Path>& sources) {
    std::vector<Drawing> drawings;
    for (const auto& source : sources) {
        // A folder gives its SVG files; any other path is read as it is, whatever its ending.
        for (const auto& file : is_directory(source) ? sourcesIn(source, {".svg"}) : std::vector{source}) {
            std::ranges::move(readDrawings(file), std::back_inserter(drawings));
        }
    }
    return drawings;
}

} // namespace

std::string ContactSheet::render() const {
    const auto drawings = drawingsOf(sources);
    std::vector<std::unique_ptr<Image>> images(drawings.size());
    inParallel(images.size(),
               [&](std::size_t i) { images[i] = std::make_unique<Image>(Image::render(drawings[i], scale)); });

    std::vector<PixelRect> places;
    // `x` and `y` are the next free place, `width` and `height` the sheet so far. They start at 1,
    // so that no drawings still make a valid image.
    int x = kGapPixels, y = kGapPixels, width = 1, height = 1;
    for (const auto& image : images) {
        // The first test keeps a picture that is wider than the sheet from leaving an empty row.
        // After one of 1000 pixels `x` is 1012, so one of 100 starts a new row, below the tallest
        // so far.
        if (x > kGapPixels && x + image->width() > kWidthPixels) {
            x = kGapPixels;
            y = height;
        }
        places.push_back({x, y, image->width(), image->height()});
        // Narrow pictures still get 52 pixels, for the caption's sake: one of 20 moves `x` from 6
        // to 64.
        x += std::max(image->width(), 4 * kCaptionPixels) + kGapPixels;
        width = std::max(width, x);
        height = std::max(height, y + image->height() + kCaptionPixels + kGapPixels);
    }

    const Image sheet{width, height};
    cairo_t* context = cairo_create(sheet.surface());
    // Expects the form `#rrggbb`; `3b` is 59, or about 0.23.
    const auto channel = [&](std::size_t at) { return std::stoi(background.substr(at, 2), nullptr, 16) / 255.0; };
    cairo_set_source_rgb(context, channel(1), channel(3), channel(5));
    cairo_paint(context);
    cairo_set_font_size(context, kCaptionPixels - 2);
    for (std::size_t i = 0; i < images.size(); ++i) {
        cairo_set_source_surface(context, images[i]->surface(), places[i].x, places[i].y);
        cairo_paint(context);
        // Set again for every caption, because the picture has just replaced the colour as the
        // source.
        cairo_set_source_rgb(context, 0.92, 0.87, 0.76);
        // This is the text's baseline; the 2 pixels below it leave room for descenders.
        cairo_move_to(context, places[i].x, places[i].y + places[i].height + kCaptionPixels - 2);
        cairo_show_text(context, Path{drawings[i].name}.stem().c_str());
    }
    cairo_destroy(context);
    return sheet.toPng();
}

} // namespace tolvane::bake
