#pragma once

#include <pugixml.hpp>

namespace tolvane::bake {

/// Replaces every <animate> and <animateTransform> below `root` by the value that it has at `time` (0 to 1).
void freezeAnimations(pugi::xml_node root, double time);

} // namespace tolvane::bake
