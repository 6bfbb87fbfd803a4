/*
 * Brings the arrows into line with the distance list on each call. Arrows of monsters without a
 * distance go first, then a walk through the list, from the farthest monster to the nearest, adds,
 * moves and relabels the rest. The map holds only references to the sprites, so a sprite and its
 * entry have to go together.
 */
#include "screens/combat/DistanceBarCtr.h"

#include "engine/graphics/Sprite.h"
#include "rules/combat/Corridor.h"
#include "screens/common/DigitStrips.h"

namespace tolvane {
namespace {

/// An arrow's plate hides some of the digits of another that is less than this far above it.
constexpr double kReadableGap = 32;

std::string withUnit(int distance) {
    return std::to_string(distance) + '/';
}

} // namespace

void DistanceBarCtr::Update() {
    std::erase_if(arrows_, [this](const auto& entry) {
        const bool isGone = !distances_.getMonsterDistance(entry.first);
        if (isGone) {
            entry.second.sprite.remove();
        }
        return isGone;
    });

    int depth = 0;
    const Arrow* farther = nullptr;
    for (const auto& [id, distance, monster] : distances_.getDistanceList()) {
        // A new monster has to pass through here before it is measured, since `at()` below throws
        // for an id without an arrow. Its arrow waits at the top of the bar until then.
        if (distance == DistanceList::kUnmeasured) {
            arrows_.emplace(id, addArrow());
            continue;
        }
        Arrow& arrow = arrows_.at(id);
        // 0 at the end of the walk and 1 a corridor's height above it, so a monster halfway down
        // stands at half the bar.
        const double share = (monster->position().y - GWalkEndPosY) / corridor::kHeightPixels;
        // The nearest on top, where it can be read.
        arrow.sprite.setPosition({bar_.size().width / 2, bar_.size().height * share}).setZ(++depth);
        if (std::exchange(arrow.distance, distance) != distance) {
            arrow.label.setText(withUnit(distance));
        }
        // Shown afresh each time, so that a label hidden earlier returns once the arrows have
        // drawn apart. With arrows at 100, 80 and 60, the first two labels are hidden and the
        // nearest stays.
        arrow.label.setVisible(true);
        if (farther && farther->sprite.position().y - arrow.sprite.position().y < kReadableGap) {
            farther->label.setVisible(false);
        }
        // The pointer survives a later `emplace`, since an `unordered_map` doesn't move its
        // elements when it grows.
        farther = &arrow;
    }
}

// The arrow's `distance` starts as unmeasured, so the first real distance always replaces the text
// set here.
DistanceBarCtr::Arrow DistanceBarCtr::addArrow() const {
    Node& sprite = bar_.add<Sprite>("#jiantou.png").setPosition({bar_.size().width / 2, bar_.size().height});
    auto& label = sprite.add<DigitLabel>(kDistanceDigits, withUnit(GDistance));
    label.setAnchor({0, 0.5}).setPosition(sprite.size().centre());
    return {sprite, label};
}

} // namespace tolvane
