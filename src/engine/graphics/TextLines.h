#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolvane {

struct TextLine {
    std::string text;
    int width = 0;
};

/// Breaks UTF-8 text at each "\n" and, if `mostWidth` is above 0, wherever a line would grow wider than that.
/// Chinese may break between any two characters, but not before closing punctuation; Latin words and numbers stay
/// whole.
[[nodiscard]] std::vector<TextLine> breakLines(std::string_view text, double mostWidth,
                                               const std::function<int(char32_t)>& advanceOf);

} // namespace tolvane
