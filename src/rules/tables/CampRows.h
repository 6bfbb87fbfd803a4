#pragma once

#include "rules/tables/ListValues.h"

#include <optional>
#include <string>
#include <vector>

// The rows that drive the campsite.

namespace tolvane {

enum class Building { kitchen = 1, workshop, residence, defense, carport, warehouse };
constexpr Building lastOf(Building) {
    return Building::warehouse;
}

/// A row of `GCamp_dataData`: what a building has at one level, and what it costs to reach that level.
struct BuildingRow {
    int id = 0;
    Building building_typ = Building::kitchen;
    int building_lv = 0; ///< 0 is the empty plot
    std::vector<int> upmaterial_lv, upmaterial_num;
    std::optional<int> upmaterial_pop;
    std::optional<int> work; ///< the length of the make queue
    std::optional<FoodWater> kitchen_capacity;
    std::optional<int> warehouse_capacity;
    std::optional<int> max_pop;
    std::vector<int> weapon_capacity; ///< only the first of its two numbers is used
    std::optional<std::string> name, photo_png;
    std::optional<int> recipe_lv;

    TOLVANE_FIELDS(id, building_typ, building_lv, upmaterial_lv, upmaterial_num, upmaterial_pop, work, kitchen_capacity,
                   warehouse_capacity, max_pop, weapon_capacity, name, photo_png, recipe_lv)
};

/// The rows of one building, by level.
struct BuildingLevels {
    std::vector<BuildingRow> rows;

    [[nodiscard]] const BuildingRow& at(int level) const { return rows.at(static_cast<std::size_t>(level)); }
    /// Also the number of levels, since the empty plot is none.
    [[nodiscard]] int highestLevel() const { return static_cast<int>(rows.size()) - 1; }
};

/// A row of `GFormulaData`: a recipe, which has the id of its product.
struct FormulaRow {
    int id = 0;
    std::string name;
    std::vector<int> result_item, make_quantity;
    std::vector<int> materials, materials_num;
    int use_pop = 0;
    Building use_room = Building::kitchen;
    int use_time = 0; ///< game minutes
    int level = 1;

    TOLVANE_FIELDS(id, name, result_item, make_quantity, materials, materials_num, use_pop, use_room, use_time, level)
};

struct BuildingNeed {
    Building building = Building::kitchen;
    int level = 0;

    TOLVANE_FIELDS(building, level)
};

/// A row of `GDespatchData`: a mission for an expedition.
struct DespatchRow {
    int id = 0;
    std::string name;
    std::vector<BuildingNeed> building_lv;
    int need_pop = 0;
    FoodWater food_water;
    int pop_success = 0, arms_success = 0; ///< percent for each person and weapon point
    int time = 0;                          ///< days
    std::vector<IdCount> resources;
    std::string star_png;
    std::vector<int> consume, weather_effects;
    std::optional<int> success_rate;

    TOLVANE_FIELDS(id, name, building_lv, need_pop, food_water, pop_success, arms_success, time, resources, star_png,
                   consume, weather_effects, success_rate)
};

} // namespace tolvane
