#pragma once

#include "rules/tables/CampRows.h"

// Raising a building by a level.

namespace tolvane {

class Game;
struct Tables;

struct UpgradeRefusal {
    enum class Reason { topLevel, materials, idlePeople };

    Reason reason = Reason::topLevel;
    int missingPeople = 0;

    bool operator==(const UpgradeRefusal&) const = default;
};

/// The residence never reaches its last row.
[[nodiscard]] int topLevelOf(const Tables& tables, Building building);

/// The row of the level that an upgrade would reach, or null at the top.
[[nodiscard]] const BuildingRow* nextLevelOf(const Game& game, Building building);

/// As the row lists it, so an id may come twice.
[[nodiscard]] std::vector<IdCount> costOf(const BuildingRow& level);

/// Pays for the next level from the warehouse, then the pack. The idle people that it asks for stay idle.
/// Changes nothing when it refuses, and never saves.
[[nodiscard]] std::optional<UpgradeRefusal> upgrade(Game& game, Building building);

} // namespace tolvane
