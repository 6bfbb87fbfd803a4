#pragma once

#include "rules/save/CampRecords.h"
#include "rules/tables/CampRows.h"

// Sending idle people on missions, and settling with them when they are back.

namespace tolvane {

class Game;

/// Who and what goes on an expedition.
struct Outfit {
    int people = 0, weapon = 0, food = 0, water = 0;
};

/// The least that a mission asks for, and the most that the campsite can spare.
struct OutfitLimits {
    Outfit least, most;

    [[nodiscard]] bool allow(const Outfit& outfit) const;
};

[[nodiscard]] OutfitLimits outfitLimits(const Game& game, const DespatchRow& mission);

/// In percent, and not capped at 100. It is 0 for an outfit beyond the limits.
[[nodiscard]] int successRate(const Game& game, const DespatchRow& mission, const Outfit& outfit);

/// Sends the people off with supplies from the kitchen's store, and saves. Beyond the limits, nothing happens.
std::optional<ExpeditionRecord> depart(Game& game, const DespatchRow& mission, const Outfit& outfit);

/// 0 once the expedition is due.
[[nodiscard]] int minutesLeft(const Game& game, const ExpeditionRecord& expedition);

/// How an expedition went. Nothing comes of it until it is settled.
struct Settlement {
    ExpeditionRecord expedition;
    FoodWater eaten;
    bool isSuccess = false;
};

/// Rolls afresh at every call. An expedition that ran out of food or water fails whatever the roll.
[[nodiscard]] Settlement reckon(Game& game, const ExpeditionRecord& expedition);

/// Brings home the people, what they didn't eat and the rewards, which a failure earns too, and saves.
/// Changes nothing, and answers false, if the warehouse has no room for all the rewards together.
[[nodiscard]] bool settle(Game& game, const Settlement& settlement);

} // namespace tolvane
