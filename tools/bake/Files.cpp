/*
 * Reads, writes and finds files for the bake. A file that can't be read or written ends in an
 * exception that names its path.
 */
#include "Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tolvane::bake {

std::string readFile(const Path& path) {
    const std::ifstream in{path, std::ios::binary};
    if (!in) {
        throw std::runtime_error{"cannot read " + path.string()};
    }
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& path, std::string_view content) {
    // The path is made absolute first because a bare file name has an empty parent, which can't be
    // created.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The thread id keeps two threads from sharing a temporary file, and lying beside the target
    // lets the rename stay within one file system.
    const Path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream out{temporary, std::ios::binary};
    out << content;
    // Closing flushes the last bytes, so a full disk shows in the check below, before the old file
    // is replaced.
    out.close();
    if (!out) {
        throw std::runtime_error{"cannot write " + path.string()};
    }
    std::filesystem::rename(temporary, path);
}

std::vector<Path> sourcesIn(const Path& folder, std::initializer_list<std::string_view> endings) {
    std::vector<Path> sources;
    if (!std::filesystem::is_directory(folder)) {
        return sources;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        const std::string name = entry.path().filename();
        if (!name.starts_with('_') &&
            std::ranges::any_of(endings, [&](auto ending) { return name.ends_with(ending); })) {
            sources.push_back(entry.path());
        }
    }
    std::ranges::sort(sources);
    return sources;
}

} // namespace tolvane::bake
