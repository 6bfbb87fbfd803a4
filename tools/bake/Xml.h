#pragma once

#include "Files.h"

#include <pugixml.hpp>

namespace tolvane::bake {

/// Throws, with the file and the line, if the file is not well-formed.
[[nodiscard]] pugi::xml_document loadXml(const Path& path);

[[nodiscard]] std::string toText(pugi::xml_node node);

/// Sets the attribute, adding it if need be.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// The elements that an XPath expression selects, safe to walk while the tree is changed.
[[nodiscard]] std::vector<pugi::xml_node> select(pugi::xml_node from, const char* xpath);

/// The numbers of a text such as "0 0 128 64" or "540,960".
[[nodiscard]] std::vector<double> numbersIn(const char* text);

} // namespace tolvane::bake
