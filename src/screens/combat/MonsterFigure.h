#pragma once

#include "engine/scene/Node.h"
#include "rules/combat/MonsterView.h"

#include <array>

namespace tolvane {

class FrameAnimateManager;
class Monster;
class ProgressBar;
class Skeleton;
class SpineCacheManager;

/// A monster on the screen: its skeleton, its hit-point bar and its status icons. Its origin is between its feet.
class MonsterFigure : public Node, public MonsterView {
public:
    MonsterFigure(Stage& stage, const std::string& skeleton, const SpineCacheManager& skeletons,
                  const FrameAnimateManager& animations);

    /// The figure of a monster of the fight scene.
    [[nodiscard]] static MonsterFigure& of(const Monster& monster);

    void showState(Vec2 feet, double scale, double hpPercent) override;
    void loop(std::string_view animation) override;
    void play(std::string_view animation, std::string_view thenLoop) override;
    void setPace(double share) override;
    void setReddened(bool reddened) override;
    void showHpBar(bool shown) override;
    void showIcon(StatusIcon icon, bool shown) override;
    void showEffect(const std::string& key, Vec2 offset) override;
    void die(std::string_view animation) override;

private:
    void lineUpIcons();

    const FrameAnimateManager& animations_;
    Skeleton& skeleton_;
    Node& hpTrough_;
    ProgressBar& hpBar_;
    /// By `StatusIcon`; null for one that isn't shown.
    std::array<Node*, 4> icons_{};
};

} // namespace tolvane
