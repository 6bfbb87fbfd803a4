#pragma once

#include "base/Geometry.h"

#include <string>
#include <string_view>

namespace tolvane {

enum class StatusIcon { bleed, burning, slowdown, unconscious };

/// How a monster shows what happens to it. Offsets count from its feet. The view outlives the monster.
class MonsterView {
public:
    virtual ~MonsterView() = default;

    /// Called on every tick.
    virtual void showState(Vec2 feet, double scale, double hpPercent) = 0;

    virtual void loop(std::string_view animation) = 0;
    /// Plays an animation once; it stays on its last pose unless another is to loop after it.
    virtual void play(std::string_view animation, std::string_view thenLoop = {}) = 0;
    virtual void setPace(double share) = 0;
    virtual void setReddened(bool reddened) = 0;
    virtual void showHpBar(bool shown) = 0;
    virtual void showIcon(StatusIcon icon, bool shown) = 0;
    /// Plays a frame animation once, on the monster.
    virtual void showEffect(const std::string& key, Vec2 offset) = 0;
    /// Plays the death, and leaves the scene after it.
    virtual void die(std::string_view animation) = 0;
};

} // namespace tolvane
