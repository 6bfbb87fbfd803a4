/*
 * Stores all animations under their keys at construction, and the other methods look them up by
 * key.
 */
#include "screens/combat/FrameAnimateManager.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Actions.h"

namespace tolvane {

FrameAnimateManager::FrameAnimateManager(Resources& resources, const std::vector<FramesRow>& rows)
    : resources_(resources) {
    for (const auto& [key, count, frameNum] : rows) {
        // `frameNum` is the length of the whole animation in sixtieths of a second: 24 for 8
        // frames gives 0.05 seconds a frame.
        resources.storeAnimation(key, FrameAnimation::numbered(key, count, frameNum / 60.0 / count));
    }
}

ActionPtr FrameAnimateManager::getAnimateByName(Sprite& sprite, const std::string& key) const {
    return sprite.animate(resources_.animation(key));
}

// The sprite removes itself at the end, so the returned reference must not be kept beyond that.
Sprite& FrameAnimateManager::playOnce(Node& parent, const std::string& key) const {
    auto& sprite = parent.add<Sprite>(key + "1.png");
    sprite.run(act::sequence(getAnimateByName(sprite, key), act::removeSelf()));
    return sprite;
}

// Nothing here ends the loop, so removing the sprite is up to the caller.
Sprite& FrameAnimateManager::playLooping(Node& parent, const std::string& key) const {
    auto& sprite = parent.add<Sprite>(key + "1.png");
    sprite.run(act::forever(getAnimateByName(sprite, key)));
    return sprite;
}

} // namespace tolvane
