#include "Cache.h"

#include <fmt/core.h>

namespace tolvane::bake {

Path Cache::fetch(std::string_view inputs, const std::function<std::string()>& make) const {
    // Raise this when the same inputs come to give another result.
    constexpr int kVersion = 1;
    Path file = folder_ / fmt::format("{}-{:016x}", kVersion, std::hash<std::string_view>{}(inputs));
    if (!std::filesystem::exists(file)) {
        writeFile(file, make());
    }
    return file;
}

} // namespace tolvane::bake
