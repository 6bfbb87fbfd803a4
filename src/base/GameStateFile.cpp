/*
 * Keeps the save whole by writing a sibling file, syncing it and then renaming it over the save.
 * The order matters: with the rename ahead of the sync, a power cut could leave the save's name on
 * a file whose bytes never reached the disk. Failures come back as false or an empty optional, not
 * as exceptions.
 */
#include "base/GameStateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <utility>

namespace tolvane {
namespace {

/// Many times the size of a game in which every map has been visited.
constexpr off_t kLargestSaveBytes = 8 << 20;

bool isTaken(const std::string& path) {
    // Unlike stat, lstat also finds a symbolic link whose target is gone.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

FileCalls FileCalls::real() {
    const auto create = [](const char* path) { return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); };
    return {create, ::write, ::fsync, ::close, std::rename};
}

GameStateFile::GameStateFile(std::string path, FileCalls calls) : path_(std::move(path)), calls_(std::move(calls)) {}

bool GameStateFile::exists() const {
    // A file that can't even be looked at may still be a save, and must not be taken for a first start.
    return isTaken(path_) || errno != ENOENT;
}

std::optional<std::string> GameStateFile::read() const {
    struct stat status {};
    // An empty file passes these checks and gives an empty text, not none.
    if (::stat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestSaveBytes) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    // A file that shrank since the stat makes the read fall short, which counts as a failure.
    if (!std::ifstream(path_, std::ios::binary).read(text.data(), status.st_size)) {
        return std::nullopt;
    }
    return text;
}

bool GameStateFile::write(std::string_view text) {
    const std::string temporary = path_ + ".tmp";
    const int file = calls_.create(temporary.c_str());
    if (file < 0) {
        return false;
    }
    const bool isWritten = writeAll(file, text) && calls_.sync(file) == 0;
    // Closes even after a failed write, and counts a failed close too, since some file systems
    // report a lost write only here.
    const bool isClosed = calls_.close(file) == 0;
    if (isWritten && isClosed && calls_.rename(temporary.c_str(), path_.c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool GameStateFile::setAside() {
    for (int number = 1;; ++number) {
        const std::string kept = path_ + ".unreadable-" + std::to_string(number);
        if (!isTaken(kept)) {
            return calls_.rename(path_.c_str(), kept.c_str()) == 0;
        }
    }
}

bool GameStateFile::writeAll(int file, std::string_view text) const {
    while (!text.empty()) {
        // A write may take only a part: if 4 of 10 bytes go out, the loop goes on with the other
        // 6. A call interrupted by a signal is tried again.
        const std::ptrdiff_t written = calls_.write(file, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace tolvane
