/*
 * Small helpers around pugixml for loading, printing, searching and changing trees, and for
 * picking numbers out of attribute texts.
 */
#include "Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace tolvane::bake {

pugi::xml_document loadXml(const Path& path) {
    const std::string text = readFile(path);
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw std::runtime_error{fmt::format("{}:{}: {}", path.string(), line, result.description())};
    }
    return document;
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, " ");
    return std::move(text).str();
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

std::vector<pugi::xml_node> select(pugi::xml_node from, const char* xpath) {
    auto found = from.select_nodes(xpath);
    // Sorting gives document order. The nodes are then copied to a list of their own, so a caller
    // can change the tree while going through it.
    found.sort();
    std::vector<pugi::xml_node> nodes;
    for (const auto& entry : found) {
        nodes.push_back(entry.node());
    }
    return nodes;
}

// Steps over whatever isn't a number, one character at a time: "M10-5,2" gives 10, -5 and 2, and a
// text without numbers gives an empty list.
std::vector<double> numbersIn(const char* text) {
    std::vector<double> numbers;
    while (*text != '\0') {
        char* end = nullptr;
        const double number = std::strtod(text, &end);
        if (end != text) {
            numbers.push_back(number);
        }
        text = end == text ? text + 1 : end;
    }
    return numbers;
}

} // namespace tolvane::bake
