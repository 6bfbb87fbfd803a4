/*
 * Sorts recipes into tabs, filters them for display and ties each way of making to its table,
 * building and stores. A tab isn't stored with a recipe but worked out from an id: equipment goes
 * by its type, the rest by id range. The lists point into the game's tables, so they are valid
 * only as long as those rows stay in place.
 */
#include "rules/camp/Recipes.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {
namespace {

// Materials run from 1000 to 4999 and consumables from 5000 to 9999, both ends included.
constexpr int kFirstMaterialId = 1000;
constexpr int kFirstConsumableId = 5000;
constexpr int kLastConsumableId = 9999;

const Table<FormulaRow>& recipesOf(const Tables& tables, MakeType type) {
    if (type == MakeType::map) {
        return tables.GMapMakeData;
    }
    return type == MakeType::kitchen ? tables.GKitchenMakeData : tables.GWorkShopMakeData;
}

std::optional<RecipeTab> tabOf(EquipType type) {
    switch (type) {
    case EquipType::oneHandCrafted:
        return RecipeTab::equip;
    case EquipType::helmet:
    case EquipType::clothing:
    case EquipType::glove:
    case EquipType::shoe:
    case EquipType::bag:
        return RecipeTab::armor;
    case EquipType::belt:
        return RecipeTab::decorations;
    // An empty tab equals no filter's tab, so listRecipes leaves these recipes out.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Building> buildingOf(MakeType type) {
    if (type == MakeType::map) {
        return std::nullopt;
    }
    return type == MakeType::kitchen ? Building::kitchen : Building::workshop;
}

Supply supplyOf(MakeType type) {
    return type == MakeType::map ? Supply::pack : Supply::packAndWarehouse;
}

std::optional<RecipeTab> tabOf(const Tables& tables, int productId) {
    if (isEquipment(productId)) {
        return tabOf(tables.GEquipmentData.at(productId).equip_type);
    }
    if (productId < kFirstMaterialId || productId > kLastConsumableId) {
        return std::nullopt;
    }
    return productId < kFirstConsumableId ? RecipeTab::materials : RecipeTab::consumables;
}

std::vector<const FormulaRow*> listRecipes(const Game& game, MakeType type, const RecipeFilter& filter) {
    std::vector<const FormulaRow*> listed;
    for (const FormulaRow& recipe : recipesOf(game.tables(), type)) {
        // The recipe's own id serves as the product id here. Without a level in the filter,
        // value_or compares the recipe's level with itself and any level passes. The stock is
        // counted last, only for recipes that passed the rest.
        if (tabOf(game.tables(), recipe.id) == filter.tab && filter.level.value_or(recipe.level) == recipe.level &&
            (!filter.onlyMakeable || isMakeable(game, recipe, type))) {
            listed.push_back(&recipe);
        }
    }
    std::reverse(listed.begin(), listed.end());
    return listed;
}

std::vector<IdCount> materialsOf(const FormulaRow& recipe) {
    // Ids and amounts are separate lists matched by position: ids 1001 and 1002 with amounts 3 and
    // 5 mean 3 of the first and 5 of the second.
    return pairUp(recipe.materials, recipe.materials_num);
}

std::vector<IdCount> productsOf(const FormulaRow& recipe) {
    return pairUp(recipe.result_item, recipe.make_quantity);
}

bool isMakeable(const Game& game, const FormulaRow& recipe, MakeType type) {
    return canPay(game, materialsOf(recipe), supplyOf(type));
}

} // namespace tolvane
