#pragma once

#include "rules/Outfit.h"
#include "screens/combat/MainScene.h"
#include "support/Session.h"

// Playing a fight.

namespace tolvane {

/// Goes straight into a fight, without the loading scene, and runs its first frame.
MainScene& startFight(Session& game, FightRecord record);

/// Opens the belt of the survivor with this id, and taps its stack of this number, from 1.
void chooseFromBelt(Session& game, int roleId, int stack);

/// The monsters in the corridor, in the order in which they came.
[[nodiscard]] std::vector<Monster*> monstersOf(MainScene& fight);

/// Where a player would touch a monster.
[[nodiscard]] inline Vec2 chestOf(const Monster& monster) {
    return monster.getCollisionRect().centre();
}

/// It rains, and goes on raining while the clock stands still.
void raining(Game& game);

} // namespace tolvane
