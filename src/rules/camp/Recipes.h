#pragma once

#include "rules/camp/Materials.h"
#include "rules/tables/CampRows.h"

// Which recipes there are to choose from.

namespace tolvane {

struct Tables;

/// Where things are made: in the queue of one of the two buildings, or by hand on the spot.
enum class MakeType { kitchen, workShop, map };

/// The building that does the work; none for hand-crafting.
[[nodiscard]] std::optional<Building> buildingOf(MakeType type);
[[nodiscard]] Supply supplyOf(MakeType type);

enum class RecipeTab { equip, armor, decorations, consumables, materials };

/// None for a product that no tab lists.
[[nodiscard]] std::optional<RecipeTab> tabOf(const Tables& tables, int productId);

struct RecipeFilter {
    RecipeTab tab = RecipeTab::equip;
    std::optional<int> level;
    bool onlyMakeable = false;
};

/// By id, highest first.
[[nodiscard]] std::vector<const FormulaRow*> listRecipes(const Game& game, MakeType type, const RecipeFilter& filter);

[[nodiscard]] std::vector<IdCount> materialsOf(const FormulaRow& recipe);
[[nodiscard]] std::vector<IdCount> productsOf(const FormulaRow& recipe);

/// Whether the materials are at hand. A building of any level makes any recipe.
[[nodiscard]] bool isMakeable(const Game& game, const FormulaRow& recipe, MakeType type);

} // namespace tolvane
