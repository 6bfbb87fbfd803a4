#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::bake {

using Path = std::filesystem::path;

[[nodiscard]] std::string readFile(const Path& path);

/// Replaces the file in one step, so that an interrupted build never leaves half of it.
void writeFile(const Path& path, std::string_view content);

/// The sources in and below `folder` with one of these endings, in name order. Names that start with "_" are left out:
/// they are only there for other sources to use.
[[nodiscard]] std::vector<Path> sourcesIn(const Path& folder, std::initializer_list<std::string_view> endings);

} // namespace tolvane::bake
