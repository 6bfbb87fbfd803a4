#pragma once

#include "rules/tables/ListValues.h"

// What recipes and upgrades are paid with, and whether there is room for what comes of them.

namespace tolvane {

class Game;
class ItemStore;

/// The stores that a cost may be taken from.
enum class Supply { pack, packAndWarehouse };

[[nodiscard]] int stockOf(const Game& game, int id, Supply supply);

/// An id that the cost lists twice is needed twice.
[[nodiscard]] bool canPay(const Game& game, const std::vector<IdCount>& cost, Supply supply);

/// Takes a cost that can be paid: from the warehouse first, if that may be used, and the rest from the pack.
void pay(Game& game, const std::vector<IdCount>& cost, Supply supply);

/// Whether the store takes all these goods together.
[[nodiscard]] bool hasRoomFor(const ItemStore& store, const std::vector<IdCount>& goods);

/// Puts newly made goods into the pack, which has room for them.
void addToPack(Game& game, const std::vector<IdCount>& goods);

} // namespace tolvane
