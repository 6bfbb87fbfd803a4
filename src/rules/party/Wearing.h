#pragma once

#include "rules/save/PartyRecords.h"

#include <string_view>
#include <variant>

// Putting equipment on and taking it off, for the member whom the backpack shows. A refusal changes nothing.

namespace tolvane {

class Game;

namespace refusal {

/// The member falls short of what the piece asks.
struct Limits {
    struct Shortfall {
        std::string_view text; ///< takes the points
        int points = 0;
    };
    std::vector<Shortfall> shortfalls;
};

/// So many grids of the pack must be cleared first.
struct Grids {
    int missing = 0;
};

/// The pack can't take what is on the belt.
struct BeltLoad {};

} // namespace refusal

using WearRefusal = std::variant<refusal::Limits, refusal::Grids, refusal::BeltLoad>;

/// Puts on the piece at a position in the pack. What it displaces goes into the pack, and so do the stacks for which a
/// smaller belt has no place.
[[nodiscard]] std::optional<WearRefusal> equip(Game& game, std::size_t packIndex);

/// Moves the piece in a filled slot into the pack; a belt, with all that is on it.
[[nodiscard]] std::optional<WearRefusal> takeOff(Game& game, std::size_t slot);

/// What the equipment adds. Of two weapons only the first counts.
struct WornBonus {
    std::optional<int> attack; ///< none without a weapon
    int defense = 0;
};

[[nodiscard]] WornBonus wornBonus(const Tables& tables, const WornEquipment& worn);

/// Whether the first hand holds a weapon for which the second is drawn closed.
[[nodiscard]] bool isSecondHandClosed(const Tables& tables, const WornEquipment& worn);

} // namespace tolvane
