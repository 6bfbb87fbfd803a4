#pragma once

#include "rules/messages/UIMessage.h"

#include <vector>

// What the member whom the backpack shows can do with the stacks in the pack and on the belt.

namespace tolvane {

class Game;

/// What the menu of a stack offers, from left to right.
[[nodiscard]] std::vector<ItemOperation> packOperations(Game& game, std::size_t packIndex);
[[nodiscard]] std::vector<ItemOperation> beltOperations(Game& game, std::size_t beltIndex);

/// The vessel that a used item left behind, and for which the pack had no room.
struct LostVessel {
    int usedId = 0;
    int vesselId = 0;

    [[nodiscard]] std::string describe(const Tables& tables) const;
};

/// Puts the vessel of each used unit, if it came in one, into the pack.
[[nodiscard]] std::optional<LostVessel> returnVessels(Game& game, const ItemStack& used);

/// Eats, drinks or applies one unit, if the stack's menu offers that.
[[nodiscard]] std::optional<LostVessel> useFromPack(Game& game, std::size_t packIndex);
[[nodiscard]] std::optional<LostVessel> useFromBelt(Game& game, std::size_t beltIndex);

/// Moves as many of `num` units as the belt takes.
void moveToBelt(Game& game, std::size_t packIndex, int num);
/// Moves a whole stack, or else nothing. Returns whether it did.
[[nodiscard]] bool moveToPack(Game& game, std::size_t beltIndex);

/// Throws a whole stack away.
void discardFromPack(Game& game, std::size_t packIndex);
void discardFromBelt(Game& game, std::size_t beltIndex);

} // namespace tolvane
