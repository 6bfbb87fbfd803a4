#pragma once

#include "Drawing.h"

namespace tolvane::bake {

/// A drawing and the PNG that it was rendered to.
struct Frame {
    Drawing drawing;
    Path png;
};

/// Frames trimmed and packed into pictures, the pages, with the property list that tells where each one is. A page is
/// at most 2048 pixels a side, so that the pages of a big sheet can be decoded side by side.
struct Sheet {
    std::vector<std::string> pages;
    std::string plist;
};

[[nodiscard]] Sheet packSheet(const std::vector<const Frame*>& frames);

/// How many pages the frames of a property list lie on.
[[nodiscard]] int pagesIn(std::string_view plist);

} // namespace tolvane::bake
