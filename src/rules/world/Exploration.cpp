/*
 * Carries out a walk one tile at a time: it moves the party, spends the step's minutes and then
 * looks for zombies near the tile. A tide ends the step at once, before the save and the search. A
 * group that is met is handed to the map events before the outcome is returned.
 */
#include "rules/world/Exploration.h"

#include "rules/Game.h"
#include "rules/world/MapNames.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int kRoomStepMinutes = 1;

} // namespace

Exploration::Exploration(Game& game, StaggeredGrid grid)
    : game_(game), grid_(grid), zombieDebug_(game.tables(), game.mapEvents().getZombieData()) {}

StepOutcome Exploration::step(TileCoord tile, bool isLast) {
    game_.party().setPlayerPos(grid_.standingPoint(tile));
    const bool isIndoors = isInRoom(game_.mapEvents().curMapName());
    const int minutes = isIndoors ? kRoomStepMinutes : game_.tables().GTimeData.oneStepTime;
    // After the last step the needs wait for their next update, so nobody starves on the threshold.
    if (isLast ? game_.clock().timeStep(minutes) : game_.spendTime(minutes)) {
        return StepOutcome::tide;
    }
    // The save comes before the search, so it does not yet hold the fight that this step may
    // start.
    if (isLast) {
        game_.save();
    }

    const ZombieRecord* met = checkEvent(tile);
    if (met == nullptr) {
        return StepOutcome::quiet;
    }
    game_.mapEvents().setFightZombieData(*met);
    return StepOutcome::encounter;
}

const ZombieRecord* Exploration::checkEvent(TileCoord tile) {
    if (game_.party().isPartyDown()) {
        return nullptr;
    }
    // Visible groups come first; `zombieDebug_` is asked only when none of them has this tile
    // around it.
    for (const ZombieRecord& group : game_.mapEvents().getZombieData()) {
        if (G_GET_ATTR(game_.tables(), group, &EnemyGroupRow::stray_typ) != StrayType::visible) {
            continue;
        }
        const auto around = grid_.getAroundPos(grid_.vornPosToIsometricStaggeredCoord(group.pos));
        if (std::find(around.begin(), around.end(), tile) != around.end()) {
            return &group;
        }
    }
    return zombieDebug_.checkRange(grid_.standingPoint(tile));
}

} // namespace tolvane
