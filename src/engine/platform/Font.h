#pragma once

#include "engine/platform/Pixels.h"

#include <map>
#include <memory>
#include <optional>

namespace tolvane {

/// A typeface at every size, in design units.
class Font {
public:
    /// Throws if the file is no font.
    explicit Font(std::string path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    [[nodiscard]] int lineHeight(int size);

    /// How far a character moves the pen, or nothing if the typeface lacks it.
    [[nodiscard]] std::optional<int> advance(char32_t character, int size);

    /// One line of UTF-8. With an `outline` it is the stroke alone, which reaches that much further on every side.
    [[nodiscard]] Pixels render(const std::string& line, int size, int outline, Color color);

private:
    struct Face;
    Face& face(int size, int outline);

    std::string path_;
    std::map<std::pair<int, int>, std::unique_ptr<Face>> faces_;
};

} // namespace tolvane
