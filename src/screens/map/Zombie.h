#pragma once

#include "engine/ui/Button.h"
#include "rules/tables/CombatRows.h"
#include "screens/map/MapObject.h"

namespace tolvane {

/// A visible group of zombies, standing on its tile. Its button is "zombie_" and the group's id.
class Zombie : public MapObject {
public:
    /// The group's picture draws its skull badge above its frame, and the tail of the confirm button must clear it.
    static constexpr double kBadgeClearance = 30;

    Zombie(Stage& stage, const EnemyGroupRow& group, double tileHeight)
        : MapObject(stage, "zombie_" + std::to_string(group.id), group.res,
                    {"map_zhandouanniu1.png", "map_zhandouanniu2.png", "#map_zhandou.png"}, kBadgeClearance) {
        btn().setPosition({0, (btn().size().height - tileHeight) / 2});
    }
};

} // namespace tolvane
