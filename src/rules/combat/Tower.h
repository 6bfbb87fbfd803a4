#pragma once

#include "rules/combat/Battle.h"

namespace tolvane {

/// What one tower of the defence post does in a tide. When it does so is up to the scene.
class Tower {
public:
    Tower(Battle& battle, const TowerRow& row) : battle_(battle), row_(row) {}

    /// The towers of the post's level, by row id.
    [[nodiscard]] static std::vector<Tower> allOf(Battle& battle);

    [[nodiscard]] const TowerRow& row() const { return row_; }
    [[nodiscard]] bool isGun() const { return row_.typ == TowerType::gun; }
    [[nodiscard]] bool seesMonsters() const;
    [[nodiscard]] bool hasTarget() const { return !targets().empty(); }

    /// Starts a volley. Returns how many shots or throws the defenders manage.
    [[nodiscard]] int startVolley();
    /// One shot or throw at any of its targets. Without a target it is lost.
    void fire();

private:
    /// A gun reaches every living monster, a throw those within the item's distance.
    [[nodiscard]] std::vector<const Monster*> targets() const;

    Battle& battle_;
    const TowerRow& row_;
    int hitsInVolley_ = 0;
};

} // namespace tolvane
