#pragma once

#include "rules/camp/Recipes.h"
#include "rules/save/CampRecords.h"

// Making things, in a building's queue or by hand. What is refused changes nothing.

namespace tolvane {

enum class MakeRefusal { materials, idlePeople, packRoom, queueRoom, notDone };

/// The queue of the kitchen or the workshop, oldest entry first.
[[nodiscard]] const std::vector<MakeQueueEntry>& queueOf(const Game& game, Building building);
/// How many entries its level allows. After a lost tide it may hold more.
[[nodiscard]] int queueLength(const Game& game, Building building);
/// 0 once the entry is done.
[[nodiscard]] int minutesLeft(const Game& game, const MakeQueueEntry& entry);

/// Where a recipe was chosen. A list of only what can be made held the recipe when it was drawn, so the people are
/// asked for before the materials, which may have left since.
enum class ChosenFrom { allRecipes, makeableRecipes };

/// Pays for a recipe, sets its people to work and adds it to the building's queue. Doesn't save.
[[nodiscard]] std::optional<MakeRefusal> queueRecipe(Game& game, Building building, const FormulaRow& recipe,
                                                     ChosenFrom chosenFrom = ChosenFrom::allRecipes);

/// Moves a finished entry's products to the pack and frees its people. Doesn't save.
[[nodiscard]] std::optional<MakeRefusal> collectEntry(Game& game, Building building, std::size_t position);

/// Takes a recipe's materials from the pack.
[[nodiscard]] std::optional<MakeRefusal> beginHandCraft(Game& game, const FormulaRow& recipe);

/// Puts the products into the pack and lets the recipe's time pass, which saves and may start a tide.
void finishHandCraft(Game& game, const FormulaRow& recipe);

} // namespace tolvane
