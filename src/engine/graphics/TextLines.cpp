/*
 * Breaks UTF-8 text into lines by the advances that the caller reports for its characters. The
 * text is first decoded into characters that keep their own bytes, so that widths and break rules
 * work on code points while the lines are put together from the original bytes. Each line then
 * takes as many characters as fit and goes back to the last place where a break is allowed.
 */
#include "engine/graphics/TextLines.h"

#include <algorithm>
#include <bit>

namespace tolvane {
namespace {

struct Character {
    char32_t code = 0;
    std::string_view bytes;
    int advance = 0;
};

std::vector<Character> decode(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The count of leading ones gives the length in bytes: none means one byte, and 0xE4 has
        // three, which leaves 4 as its first bits. A stray continuation byte is taken alone, so at
        // least one byte goes each time.
        const int leadingOnes = std::countl_one(lead);
        const std::string_view bytes = text.substr(0, std::clamp(leadingOnes, 1, 4));
        char32_t code = lead & (0x7f >> leadingOnes);
        for (const char byte : bytes.substr(1)) {
            code = code << 6 | (byte & 0x3f);
        }
        characters.push_back({code, bytes});
        text.remove_prefix(bytes.size());
    }
    return characters;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。、！？；：）」』”’…—,.!?;:)%";
    constexpr std::u32string_view kOpening = U"（「『“‘(";
    const auto isInWord = [](char32_t code) { return code > U' ' && code < 0x7f; };
    return kClosing.find(after) == std::u32string_view::npos && kOpening.find(before) == std::u32string_view::npos &&
           !(isInWord(before) && isInWord(after));
}

/// Where the line that begins at `first` ends.
std::size_t endOfLine(const std::vector<Character>& characters, std::size_t first, double mostWidth) {
    std::size_t end = first;
    for (int width = 0; end < characters.size() && characters[end].code != U'\n'; ++end) {
        width += characters[end].advance;
        // The first character is accepted even if it is too wide; otherwise the line would be
        // empty and breakLines would never get on.
        if (mostWidth <= 0 || width <= mostWidth || end == first) {
            continue;
        }
        // With advances of 1 and a limit of 4, "ab cd" overflows at "d" and goes back to "ab ". A
        // word without any allowed break is cut where it overflows.
        for (std::size_t at = end; at > first; --at) {
            if (mayBreakBetween(characters[at - 1].code, characters[at].code)) {
                return at;
            }
        }
        break;
    }
    return end;
}

} // namespace

std::vector<TextLine> breakLines(std::string_view text, double mostWidth,
                                 const std::function<int(char32_t)>& advanceOf) {
    auto characters = decode(text);
    for (Character& character : characters) {
        character.advance = character.code == U'\n' ? 0 : advanceOf(character.code);
    }

    std::vector<TextLine> lines;
    for (std::size_t next = 0; next < characters.size();) {
        TextLine& line = lines.emplace_back();
        for (const std::size_t end = endOfLine(characters, next, mostWidth); next < end; ++next) {
            line.text += characters[next].bytes;
            line.width += characters[next].advance;
        }
        // The "\n" ends its line without being part of it, so "a\n\nb" has an empty line in the
        // middle, but one at the very end adds none.
        if (next < characters.size() && characters[next].code == U'\n') {
            ++next;
        }
    }
    return lines;
}

} // namespace tolvane
