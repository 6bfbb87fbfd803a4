/*
 * Keeps decoded pictures as premultiplied RGBA and works on them in main memory. SDL surfaces come
 * in through `take`, which is where straight colours become premultiplied; `paint` and `grey`
 * count on that form. `measure` stands apart and reads only as much of a file as it needs to find
 * the size.
 */
#include "engine/platform/Pixels.h"

#include "engine/platform/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace tolvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = sizeof(Color);

// Past the end of the stream `get` gives EOF, which goes in as 0xff, so the caller has to check
// the stream afterwards, as `measure` does.
int readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) {
        value = value << 8 | static_cast<unsigned char>(in.get());
    }
    return static_cast<int>(value);
}

} // namespace

Pixels::Pixels(int columns, int rows, Color fill) : width(columns), height(rows), colors(columns * rows, fill) {}

Pixels Pixels::load(const std::string& path) {
    // Done once here, as pictures are decoded on several threads and the library's own lazy set-up isn't made for that.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return take(IMG_Load(path.c_str()));
}

Pixels Pixels::take(SDL_Surface* surface) {
    // Owned from here on, so the surface is also freed when the conversion fails.
    const Surface source{surface, SDL_FreeSurface};
    const Surface rgba{source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface};
    if (!rgba) {
        throw Error{SDL_GetError()};
    }
    Pixels pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    const auto* first = static_cast<const Color*>(rgba->pixels);
    // Four-byte pixels leave no padding between rows, so the picture can be copied as one run.
    // Color's fields lie in the byte order of RGBA32.
    pixels.colors.assign(first, first + rgba->w * rgba->h);
    for (Color& color : pixels.colors) {
        // Opaque colours would come out unchanged. A red of 200 at opacity 128 becomes 100.
        if (color.a != 255) {
            color = color.premultiplied();
        }
    }
    return pixels;
}

Size Pixels::measure(const std::string& path) {
    constexpr int kPngStart = 0x8950, kPngSizeOffset = 16;
    constexpr int kJpegStart = 0xffd8, kJpegFirstFrameMarker = 0xffc0, kJpegLastFrameMarker = 0xffc2;
    std::ifstream in{path, std::ios::binary};
    int width = 0, height = 0;
    if (const int start = readBigEndian(in, 2); start == kPngStart) {
        in.seekg(kPngSizeOffset);
        width = readBigEndian(in, 4);
        height = readBigEndian(in, 4);
    } else if (start == kJpegStart) {
        // Goes from segment to segment until a frame header turns up. A segment's length counts
        // its own two bytes, so 16 leaves 14 to skip. In a frame header one byte precedes the
        // size, and the height comes before the width.
        while (in && width == 0) {
            const int marker = readBigEndian(in, 2), length = readBigEndian(in, 2);
            if (marker >= kJpegFirstFrameMarker && marker <= kJpegLastFrameMarker) {
                in.ignore(1);
                height = readBigEndian(in, 2);
                width = readBigEndian(in, 2);
            } else {
                in.ignore(std::max(length - 2, 0));
            }
        }
    }
    if (!in || width <= 0 || height <= 0) {
        throw Error{"it is neither a PNG nor a JPEG"};
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

bool Pixels::isOpaque() const {
    return std::all_of(colors.begin(), colors.end(), [](Color color) { return color.a == 255; });
}

void Pixels::paint(const Pixels& source, int x, int y) {
    // The bounds cut the source down to what overlaps: at x = -3 its first three columns are left
    // out.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            const Color top = source.at(column, row);
            Color& under = colors[(y + row) * width + x + column];
            const auto mix = [&](int over, int below) {
                // The sum stays within 255 because a premultiplied channel doesn't exceed its
                // opacity: 100 at opacity 128 over 200 gives 100 + 200 × 127 / 255 = 199.
                return static_cast<std::uint8_t>(over + below * (255 - top.a) / 255);
            };
            under = {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), mix(top.a, under.a)};
        }
    }
}

void Pixels::grey() {
    for (Color& color : colors) {
        // The cap keeps the colour premultiplied: opaque white would come to 306 and becomes 255.
        color.r = color.g = color.b = std::min<int>((color.r + color.g + color.b) * 2 / 5, color.a);
    }
}

void Pixels::savePng(const std::string& path) const {
    // SDL wants writable pixels, and the surface borrows them without owning them, so the copy has
    // to outlive it.
    auto copy = colors;
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 8 * kBytesPerPixel,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error{path + ": " + SDL_GetError()};
    }
}

} // namespace tolvane
