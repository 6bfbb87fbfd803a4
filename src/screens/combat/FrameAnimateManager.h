#pragma once

#include "engine/graphics/Sprite.h"
#include "rules/tables/CombatRows.h"

namespace tolvane {

class Resources;

/// Makes the frame animations of `GFramesData` known to the engine, and plays them.
class FrameAnimateManager {
public:
    FrameAnimateManager(Resources& resources, const std::vector<FramesRow>& rows);

    /// An action that plays the animation once on `sprite`.
    [[nodiscard]] ActionPtr getAnimateByName(Sprite& sprite, const std::string& key) const;

    /// Adds a sprite to `parent` that plays the animation once and goes.
    Sprite& playOnce(Node& parent, const std::string& key) const;
    /// Adds a sprite to `parent` that plays the animation over and over.
    Sprite& playLooping(Node& parent, const std::string& key) const;

private:
    Resources& resources_;
};

} // namespace tolvane
