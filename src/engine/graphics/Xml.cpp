/*
 * Parses XML and turns the strings in it into checked numbers, colours and nodes. The functions
 * share no state and work on their arguments alone. Bad input ends in an Error, while
 * `optionalProperty` answers a missing key with an empty node and `property` turns that answer
 * into an Error.
 */
#include "engine/graphics/Xml.h"

#include "engine/platform/Error.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace tolvane::xml {

pugi::xml_document parse(const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw Error{result.description()};
    }
    return document;
}

std::vector<double> numbers(const char* text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    const std::string_view all = text;
    std::vector<double> values;
    for (auto at = all.find_first_not_of(kSeparators); at != std::string_view::npos;) {
        double value = 0;
        // Parsing stops at the first character that can't belong to the number, and the next
        // search goes on from there. "540,960" gives 540 and then 960 from offset 4; "12px" gives
        // 12 and then throws at "px".
        const auto [end, error] = std::from_chars(text + at, text + all.size(), value);
        if (error != std::errc{} || !std::isfinite(value)) {
            throw Error{fmt::format(R"("{:.20}" is no number)", text + at)};
        }
        values.push_back(value);
        at = all.find_first_not_of(kSeparators, end - text);
    }
    return values;
}

std::vector<double> numbers(const char* text, std::size_t count) {
    auto values = numbers(text);
    if (values.size() != count) {
        throw Error{fmt::format(R"("{:.20}" should be {} numbers)", text, count)};
    }
    return values;
}

Color color(const char* text) {
    const std::string_view all = text;
    std::uint32_t rgba = 0;
    // from_chars also stops at a character that is no hex digit, so it has to reach the very end.
    if (!all.starts_with('#') || (all.size() != 7 && all.size() != 9) ||
        std::from_chars(text + 1, text + all.size(), rgba, 16).ptr != text + all.size()) {
        throw Error{fmt::format(R"("{}" is no colour)", all)};
    }
    if (all.size() == 7) {
        // "#ff8000" becomes 0xff8000ff, so red is in the top byte for both lengths.
        rgba = rgba << 8 | 0xff;
    }
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

pugi::xml_node property(pugi::xml_node dict, const char* key) {
    if (const pugi::xml_node value = optionalProperty(dict, key)) {
        return value;
    }
    throw Error{fmt::format(R"("{}" is missing)", key)};
}

pugi::xml_node optionalProperty(pugi::xml_node dict, const char* key) {
    for (const auto entry : dict.children("key")) {
        if (std::string_view{entry.child_value()} == key) {
            // Keys and values alternate as siblings, so a value is the node right after its key.
            return entry.next_sibling();
        }
    }
    return {};
}

} // namespace tolvane::xml
