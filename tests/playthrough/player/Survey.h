#pragma once

#include "playthrough/player/Traveller.h"

// What the home district and its interiors still hold, as far as the party has seen them.

namespace tolvane {

/// A collection point, and the number of the tool to use there.
struct Source {
    Place place;
    const CollectRecord* point = nullptr;
    int tool = 0;
};

/// The boxes that aren't empty, and the interiors that haven't been entered.
[[nodiscard]] std::vector<Place> unsearchedPlaces(const Game& game);

/// The visible groups with at most so many hit points in all.
[[nodiscard]] std::vector<Place> groupsUpTo(const Game& game, int hitPoints);

[[nodiscard]] int hitPointsOf(const Tables& tables, const EnemyGroupRow& group);

/// What one gathering is worth to the player, by the id of a unit.
using Worth = std::function<int(int id)>;

/// The point in stock, and the tool in the pack, with which one gathering is worth most. None if all are worthless.
[[nodiscard]] std::optional<Source> bestSource(const Game& game, const Worth& worth);

} // namespace tolvane
