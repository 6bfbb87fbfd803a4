#pragma once

#include "rules/combat/Battle.h"
#include "rules/save/WorldRecords.h"

// What each way out of a fight writes back into the game. An ordinary defeat writes nothing, not even the rounds spent.

namespace tolvane {

class Random;

/// Rolls each of the group's drops once. If none falls, one of them is picked, so a win is never empty-handed.
[[nodiscard]] LootList rollLoot(const EnemyGroupRow& group, Random& random);

/// At the moment of a win.
void noteWin(Battle& battle);
/// When the loot is laid out: rolls it, and takes the rounds spent out of the pack.
[[nodiscard]] LootList collectSpoils(Battle& battle);
/// When the player leaves the loot: marks the fight won, takes a beaten group off the map, and saves.
void concludeWin(Battle& battle);

/// The party wakes up with one hit point each in a damaged campsite.
void loseTide(Game& game);

/// One attempt in two succeeds, which settles the ammunition and saves. Returns whether it did.
[[nodiscard]] bool tryRetreat(Battle& battle);

} // namespace tolvane
