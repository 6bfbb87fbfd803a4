#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

/// The place where the text of a saved game is kept.
class StateFile {
public:
    virtual ~StateFile() = default;

    [[nodiscard]] virtual std::string path() const = 0;
    [[nodiscard]] virtual bool exists() const = 0;
    /// The whole text, or none when it can't be read.
    [[nodiscard]] virtual std::optional<std::string> read() const = 0;
    /// Replaces the text. When it fails, the old text is still there, whole.
    [[nodiscard]] virtual bool write(std::string_view text) = 0;
    /// Moves the text out of the way of the next write, and keeps it.
    [[nodiscard]] virtual bool setAside() = 0;
};

} // namespace tolvane
