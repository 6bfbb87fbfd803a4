#pragma once

#include "rules/tables/ListValues.h"

#include <optional>
#include <string>
#include <vector>

// The rows that a new game and its survivors are made from.

namespace tolvane {

/// The tile on which a new game starts.
struct StartTile {
    int x = 0;
    int y = 0;

    TOLVANE_FIELDS(x, y)
};

/// The one row of `GInitialData`.
struct InitialRow {
    std::string id;
    std::string map;
    StartTile map_xy;
    std::vector<IdCount> warehouse_item;
    std::vector<IdCount> warehouse_have;
    std::optional<int> warehouse_id;

    TOLVANE_FIELDS(id, map, map_xy, warehouse_item, warehouse_have, warehouse_id)
};

enum class BattleRow { back = 1, front };
constexpr BattleRow lastOf(BattleRow) {
    return BattleRow::front;
}

/// A row of `GRoleData`: the template of a survivor.
struct RoleRow {
    int id = 0;
    std::string name;
    std::string res;
    double hp = 0, food = 0, water = 0, mood = 0;
    int food_down = 0, water_down = 0, mood_down = 0; ///< game minutes for each point lost
    int attack = 0, defense = 0;
    int str = 0, agile = 0, inte = 0, speed = 0, observed = 0;
    BattleRow position_1 = BattleRow::back;
    std::vector<int> initial_equip, initial_item, initial_itemnum;
    std::optional<std::string> pro, txt, head_res;
    std::optional<int> skill_id;

    TOLVANE_FIELDS(id, name, res, hp, food, water, mood, food_down, water_down, mood_down, attack, defense, str, agile,
                   inte, speed, observed, position_1, initial_equip, initial_item, initial_itemnum, pro, txt, head_res,
                   skill_id)
};

/// A row of `GSkillData`, which no rule reads.
struct SkillRow {
    int id = 0;
    std::optional<std::string> name, res, txt;
    std::optional<int> effect;
    std::optional<double> effect_value, effect_time;

    TOLVANE_FIELDS(id, name, res, txt, effect, effect_value, effect_time)
};

} // namespace tolvane
