#pragma once

#include "Drawing.h"

namespace tolvane::bake {

/// A drawing and the PNG that it was rendered to.
struct Frame {
    Drawing drawing;
    Path png;
};

/// Frames trimmed and packed into one picture, with the property list that tells where each one is.
struct Sheet {
    std::string png;
    std::string plist;
};

[[nodiscard]] Sheet packSheet(const std::vector<const Frame*>& frames);

} // namespace tolvane::bake
