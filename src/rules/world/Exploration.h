#pragma once

#include "rules/world/StaggeredGrid.h"
#include "rules/world/ZombieDebug.h"

namespace tolvane {

class Game;

enum class StepOutcome {
    quiet,
    encounter, ///< a group or a zone has become the fight record
    tide,      ///< the clock has started the tide's fight
};

/// What the party's steps cost and set off during one visit to the current page's map.
class Exploration {
public:
    Exploration(Game& game, StaggeredGrid grid);

    /// The party has arrived on a tile of its walk. Advances the clock, which saves.
    [[nodiscard]] StepOutcome step(TileCoord tile, bool isLast);

private:
    [[nodiscard]] const ZombieRecord* checkEvent(TileCoord tile);

    Game& game_;
    StaggeredGrid grid_;
    ZombieDebug zombieDebug_;
};

} // namespace tolvane
