#pragma once

#include "Files.h"

namespace tolvane::bake {

/// A rectangle in a drawing's own units, y downwards.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One picture of an SVG source, complete with its templates and ready to be rendered.
struct Drawing {
    /// The name that the game asks for, such as "ye.png".
    std::string name;
    Path source;
    std::string svg;
    /// What the game takes for the picture's size.
    Box viewBox;
    /// What is drawn: the view box and its overflow.
    Box canvas;
    /// Pixels to a unit.
    double density = 1;
};

/// Every picture of an SVG source; assets/README.md tells how one file can hold several.
[[nodiscard]] std::vector<Drawing> readDrawings(const Path& source);

} // namespace tolvane::bake
