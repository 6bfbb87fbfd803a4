/*
 * Draws one monster for the fight's rules, which reach it through the MonsterView interface. The
 * figure is a scene node that holds the skeleton, the hit-point bar and the icons as children, so
 * showState moves and scales them all together. Animation calls go straight to the skeleton, while
 * effects are played by the shared FrameAnimateManager. After die the figure removes itself.
 */
#include "screens/combat/MonsterFigure.h"

#include "engine/graphics/Progress.h"
#include "engine/graphics/Skeleton.h"
#include "rules/combat/Monster.h"
#include "screens/combat/FrameAnimateManager.h"
#include "screens/combat/SpineCacheManager.h"

#include <algorithm>

namespace tolvane {
namespace {

/// By `StatusIcon`.
constexpr std::array kIconFrames{"#liuxue.png", "#ranshao.png", "#jiansu.png", "#xuanyun.png"};
constexpr double kIconHeight = 450;
constexpr double kIconSpacing = 37;
constexpr double kHpBarAboveMiddle = 180;
constexpr double kDyingSeconds = 0.8;
constexpr Color kRed{255, 0, 0};

} // namespace

MonsterFigure::MonsterFigure(Stage& stage, const std::string& skeleton, const SpineCacheManager& skeletons,
                             const FrameAnimateManager& animations)
    : Node(stage),
      animations_(animations),
      skeleton_(skeletons.createSpineAniByName(*this, skeleton)),
      hpTrough_(add<Sprite>("#guaiwuxue1.png")),
      hpBar_(hpTrough_.add<ProgressBar>("guaiwuxue.png")) {
    skeleton_.setAnimation("walk", true);
    // The height is measured once, here, so the bar doesn't bob with later animations. It stays
    // hidden until showHpBar.
    hpTrough_.setPosition({0, skeleton_.boundingBox().height / 2 + kHpBarAboveMiddle}).setVisible(false);
    hpBar_.setAnchor({0, 0});
}

MonsterFigure& MonsterFigure::of(const Monster& monster) {
    // The cast is unchecked: the monster's view must be a MonsterFigure.
    return static_cast<MonsterFigure&>(monster.view());
}

void MonsterFigure::showState(Vec2 feet, double scale, double hpPercent) {
    setPosition(feet).setScale(scale);
    hpBar_.setPercent(hpPercent);
}

void MonsterFigure::loop(std::string_view animation) {
    skeleton_.setAnimation(animation, true);
}

void MonsterFigure::play(std::string_view animation, std::string_view thenLoop) {
    skeleton_.setAnimation(animation, false);
    // With an empty thenLoop nothing is queued behind the single run.
    if (!thenLoop.empty()) {
        skeleton_.addAnimation(thenLoop, true);
    }
}

void MonsterFigure::setPace(double share) {
    skeleton_.setTimeScale(share);
}

void MonsterFigure::setReddened(bool reddened) {
    skeleton_.setTint(reddened ? kRed : kWhite);
}

void MonsterFigure::showHpBar(bool shown) {
    hpTrough_.setVisible(shown);
}

void MonsterFigure::showIcon(StatusIcon icon, bool shown) {
    const auto index = static_cast<std::size_t>(icon);
    // A repeated request changes nothing, so an icon is never added twice and an empty slot is
    // never removed.
    if (shown == (icons_[index] != nullptr)) {
        return;
    }
    if (shown) {
        icons_[index] = &add<Sprite>(kIconFrames[index]);
    } else {
        // The slot is emptied as the icon goes, because lineUpIcons takes every non-null slot for
        // a living node.
        std::exchange(icons_[index], nullptr)->remove();
    }
    lineUpIcons();
}

void MonsterFigure::lineUpIcons() {
    const auto count = std::count_if(icons_.begin(), icons_.end(), [](const Node* icon) { return icon != nullptr; });
    // Each icon takes 37 units, and the row starts half its length left of the origin: two icons
    // stand at -37 and 0.
    double x = -kIconSpacing * static_cast<double>(count) / 2;
    for (Node* icon : icons_) {
        if (icon != nullptr) {
            icon->setPosition({std::exchange(x, x + kIconSpacing), kIconHeight});
        }
    }
}

void MonsterFigure::showEffect(const std::string& key, Vec2 offset) {
    animations_.playOnce(*this, key).setPosition(offset);
}

void MonsterFigure::die(std::string_view animation) {
    // Undoes an earlier setPace, since a slowed death would be cut off when the figure goes after
    // 0.8 seconds.
    skeleton_.setTimeScale(1);
    skeleton_.setAnimation(animation, false);
    after(kDyingSeconds, [this] { remove(); });
}

} // namespace tolvane
