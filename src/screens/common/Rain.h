#pragma once

#include "engine/graphics/Particles.h"

namespace tolvane {

/// Adds the scene's two rain emitters, "particle1" and "particle2", or takes them away. Saying the same twice changes
/// nothing.
inline void showRain(Node& scene, bool isRaining) {
    const auto showEmitter = [&](const char* name, double x) {
        if (!isRaining) {
            scene.removeChild(name);
        } else if (scene.child(name) == nullptr) {
            scene.add<Particles>("rain.plist").setName(name).setPosition({x, kScreenCentre.y + 500});
        }
    };
    showEmitter("particle1", kScreenCentre.x / 2 - 200);
    showEmitter("particle2", kScreenCentre.x * 3 / 2 + 200);
}

} // namespace tolvane
