#pragma once

#include "base/Geometry.h"
#include "engine/platform/Color.h"
#include "engine/scene/Action.h"

#include <functional>
#include <vector>

/// The actions that `Node::run` takes. All follow the stage's time scale, and time that one of them leaves over goes to
/// the next, so a chain keeps its pace at any speed. `Sprite::animate` and `Progress::sweep` make two more.
namespace tolvane::act {

[[nodiscard]] ActionPtr delay(double seconds);
[[nodiscard]] ActionPtr call(std::function<void()> callback);
[[nodiscard]] ActionPtr removeSelf();

/// Calls `apply` on every frame with the share of the time that has passed, and with exactly 1 at the end.
[[nodiscard]] ActionPtr tween(double seconds, std::function<void(double share)> apply);

[[nodiscard]] ActionPtr moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
[[nodiscard]] ActionPtr moveBy(double seconds, Vec2 distance);
[[nodiscard]] ActionPtr rotateBy(double seconds, double degrees);
[[nodiscard]] ActionPtr scaleTo(double seconds, Vec2 scale);
[[nodiscard]] ActionPtr tintTo(double seconds, Color tint);

[[nodiscard]] ActionPtr sequence(std::vector<ActionPtr> actions);
[[nodiscard]] ActionPtr parallel(std::vector<ActionPtr> actions);
[[nodiscard]] ActionPtr repeat(ActionPtr action, int times);
[[nodiscard]] ActionPtr forever(ActionPtr action);

template <class... Rest>
[[nodiscard]] ActionPtr sequence(ActionPtr first, Rest... rest) {
    std::vector<ActionPtr> actions;
    actions.push_back(std::move(first));
    (actions.push_back(std::move(rest)), ...);
    return sequence(std::move(actions));
}

} // namespace tolvane::act
