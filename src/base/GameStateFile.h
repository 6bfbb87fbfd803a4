#pragma once

#include "base/StateFile.h"

#include <cstddef>
#include <functional>

namespace tolvane {

/// The system calls that change files. A test replaces one to make it fail.
struct FileCalls {
    [[nodiscard]] static FileCalls real();

    std::function<int(const char* path)> create;
    std::function<std::ptrdiff_t(int file, const char* bytes, std::size_t count)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;
};

/// A saved game on disk. A write goes to a temporary file, which takes the save's place only once it is whole and
/// synced, so a full disk or a kill at any moment leaves the last good save.
class GameStateFile final : public StateFile {
public:
    explicit GameStateFile(std::string path, FileCalls calls = FileCalls::real());

    [[nodiscard]] std::string path() const override { return path_; }
    [[nodiscard]] bool exists() const override;
    [[nodiscard]] std::optional<std::string> read() const override;
    [[nodiscard]] bool write(std::string_view text) override;
    /// Renames the file to its name plus ".unreadable-1", or the first higher number that is free.
    [[nodiscard]] bool setAside() override;

private:
    [[nodiscard]] bool writeAll(int file, std::string_view text) const;

    std::string path_;
    FileCalls calls_;
};

} // namespace tolvane
