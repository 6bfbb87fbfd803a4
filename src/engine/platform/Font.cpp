/*
 * Measures and draws text with SDL_ttf, keeping one open Face for each pair of size and outline
 * asked for. `face` opens them on demand; `lineHeight` and `advance` use the one without an
 * outline, and `render` hands its surface over to Pixels.
 */
#include "engine/platform/Font.h"

#include "engine/platform/Error.h"

#include <SDL_ttf.h>

namespace tolvane {

struct Font::Face {
    Face(const std::string& path, int size, int outline) {
        if (TTF_Init() != 0) {
            throw Error{TTF_GetError()};
        }
        font = TTF_OpenFont(path.c_str(), size);
        if (font == nullptr) {
            const Error error{TTF_GetError()};
            // The destructor doesn't run when a constructor throws, so TTF_Init is undone here.
            // The message is copied first, as later calls may replace it.
            TTF_Quit();
            throw Error{error};
        }
        // Hinting would bend the strokes to a pixel grid that is scaled away afterwards.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        // Without kerning a character moves the pen equally far whatever its neighbour, so
        // advances can simply be added up.
        TTF_SetFontKerning(font, 0);
        TTF_SetFontOutline(font, outline);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
    std::map<char32_t, std::optional<int>> advances;
};

Font::Font(std::string path) : path_(std::move(path)) {
    constexpr int kAnySize = 32;
    // Opening one face now makes a bad file fail here rather than at its first use.
    face(kAnySize, 0);
}

Font::~Font() = default;

Font::Face& Font::face(int size, int outline) {
    auto& known = faces_[{size, outline}];
    if (!known) {
        known = std::make_unique<Face>(path_, size, outline);
    }
    return *known;
}

int Font::lineHeight(int size) {
    return TTF_FontHeight(face(size, 0).font);
}

std::optional<int> Font::advance(char32_t character, int size) {
    Face& plain = face(size, 0);
    // Characters that the typeface lacks are remembered too, as empty entries, so the font is
    // asked only once per size.
    const auto [entry, isNew] = plain.advances.try_emplace(character);
    if (int advance = 0; isNew && TTF_GlyphIsProvided32(plain.font, character) != 0 &&
                         TTF_GlyphMetrics32(plain.font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = advance;
    }
    return entry->second;
}

Pixels Font::render(const std::string& line, int size, int outline, Color color) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(face(size, outline).font, line.c_str(), {color.r, color.g, color.b, color.a});
    // A line without width gives no surface.
    return surface != nullptr ? Pixels::take(surface) : Pixels{};
}

} // namespace tolvane
