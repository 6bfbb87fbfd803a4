#pragma once

#include "engine/platform/Color.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

/// Reading the engine's XML files. Everything here throws on malformed input.
namespace tolvane::xml {

[[nodiscard]] pugi::xml_document parse(const std::string& text);

/// The numbers of a text such as "540,960".
[[nodiscard]] std::vector<double> numbers(const char* text);
/// The same, where there must be exactly `count`.
[[nodiscard]] std::vector<double> numbers(const char* text, std::size_t count);

/// "#rrggbb" or "#rrggbbaa".
[[nodiscard]] Color color(const char* text);

/// The value under `key` in a property list's <dict>.
[[nodiscard]] pugi::xml_node property(pugi::xml_node dict, const char* key);
/// The same, or an empty node where there is none.
[[nodiscard]] pugi::xml_node optionalProperty(pugi::xml_node dict, const char* key);

} // namespace tolvane::xml
