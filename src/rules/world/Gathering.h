#pragma once

#include "rules/save/WorldRecords.h"

// Gathering at a collection point. A tool is named by its number in the point's row.

namespace tolvane {

class Game;
struct CollectionRow;

inline constexpr int kBareHands = 0;

/// Brings the stock up to date with the clock. A point that has never been opened is full.
void regrow(const Game& game, CollectRecord& point);

/// The units of that tool in the pack; 0 for one that the point doesn't offer.
[[nodiscard]] int toolsInPack(const Game& game, const CollectionRow& row, int tool);

enum class GatherRefusal { noContainer, containerNotChosen, exhausted };

[[nodiscard]] std::optional<GatherRefusal> checkGathering(const Game& game, const CollectRecord& point, int tool);

/// Spends stock, container, food, water and time, and returns the yield for the party to pick from. If a tide starts
/// meanwhile there is no time to pick: the pack takes what fits, the game is saved, and nothing is returned.
[[nodiscard]] std::optional<LootList> gather(Game& game, CollectRecord& point, int tool);

} // namespace tolvane
