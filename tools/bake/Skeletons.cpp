/*
 * Completes JSON skeletons from the rigs they extend and writes them compactly under the same
 * relative paths.
 */
#include "Skeletons.h"

#include <nlohmann/json.hpp>

namespace tolvane::bake {
namespace {

nlohmann::json resolve(const Path& source) try {
    auto skeleton = nlohmann::json::parse(readFile(source));
    if (!skeleton.contains("extends")) {
        return skeleton;
    }
    // The rig is resolved first, so it may extend another; its path is relative to this file's
    // folder.
    auto rig = resolve(source.parent_path() / skeleton["extends"].get<std::string>());
    skeleton.erase("extends");
    // Objects merge key by key, arrays are replaced whole, and a null removes the rig's key.
    rig.merge_patch(skeleton);
    return rig;
} catch (const nlohmann::json::exception& error) {
    throw std::runtime_error{source.string() + ": " + error.what()};
}

} // namespace

void bakeSkeletons(const Path& folder, Output& output) {
    for (const auto& source : sourcesIn(folder, {".json"})) {
        output.write(source.lexically_relative(folder), resolve(source).dump());
    }
}

} // namespace tolvane::bake
