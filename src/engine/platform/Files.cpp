/*
 * Resolves resource names against a list of folders and reads what it finds. The constructor puts
 * the root into `folders_`, `addSearchPath` builds on it, and `read` goes through `find`, so both
 * agree on which copy of a name wins.
 */
#include "engine/platform/Files.h"

#include "engine/platform/Error.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tolvane {
namespace {

std::string takePath(char* path) {
    if (path == nullptr) {
        throw Error{SDL_GetError()};
    }
    std::string copy = path;
    SDL_free(path);
    return copy;
}

} // namespace

Files::Files(std::string root) : folders_{std::move(root)} {}

void Files::addSearchPath(const std::string& folder) {
    // Inserting before the root keeps it at `back()` for the next call: with the root "/g/",
    // adding "a" and then "b" gives "/g/a", "/g/b", "/g/".
    folders_.insert(folders_.end() - 1, std::filesystem::path{folders_.back()} / folder);
}

std::optional<std::string> Files::find(const std::string& name) const {
    for (const std::filesystem::path folder : folders_) {
        // With an error code, a folder that can't be examined counts as a miss instead of
        // throwing.
        if (std::error_code ignored; is_regular_file(folder / name, ignored)) {
            return folder / name;
        }
    }
    return std::nullopt;
}

std::string Files::read(const std::string& name) const {
    const std::ifstream in{find(name).value_or(""), std::ios::binary};
    if (!in) {
        throw Error{"there is no such file"};
    }
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

std::string Files::programFolder() {
    return takePath(SDL_GetBasePath());
}

std::string Files::writableFolder(const char* application) {
    return takePath(SDL_GetPrefPath(nullptr, application));
}

} // namespace tolvane
