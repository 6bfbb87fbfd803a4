#pragma once

#include "Files.h"

namespace tolvane::bake {

struct ContactSheet {
    /// SVG files, or folders of them.
    std::vector<Path> sources;
    double scale = 1;
    std::string background = "#3b4040";

    /// The pictures side by side with their names, as a PNG.
    [[nodiscard]] std::string render() const;
};

} // namespace tolvane::bake
