#pragma once

#include "rules/json/Fields.h"

#include <optional>
#include <string>
#include <vector>

// The rows that feed the fights. Distances are lane units and times seconds, unless they say otherwise.

namespace tolvane {

/// A row of `GEnemyData`: a kind of zombie.
struct EnemyRow {
    int id = 0;
    std::string name;
    std::string res; ///< the skeleton
    int hp = 0, atk = 0;
    double atk_distance = 0, atk_interval = 0, speed = 0;
    std::optional<std::string> txt, hit_effects;
    std::optional<int> def, atk_type, move_type, size;

    TOLVANE_FIELDS(id, name, res, hp, atk, atk_distance, atk_interval, speed, txt, hit_effects, def, atk_type,
                   move_type, size)
};

enum class StrayType { visible = 1, hiddenZone };
constexpr StrayType lastOf(StrayType) {
    return StrayType::hiddenZone;
}

/// A row of `GEnemy_groupData`: the waves and the drops of one fight.
struct EnemyGroupRow {
    int id = 0;
    StrayType stray_typ = StrayType::visible;
    std::string res;
    std::optional<double> appear_range;    ///< a zone's radius in map pixels
    std::optional<int> appear_probability; ///< the steps in a row that set a zone off
    std::vector<int> enemy_id, group_number;
    double appear_time = 0; ///< between waves
    double fight_distence = 0;
    std::vector<int> item, drop_rate, amount;
    std::optional<int> fight_time, atk_typ;

    TOLVANE_FIELDS(id, stray_typ, res, appear_range, appear_probability, enemy_id, group_number, appear_time,
                   fight_distence, item, drop_rate, amount, fight_time, atk_typ)
};

/// A row of `GFramesData`: the pictures `key`1.png to `key``count`.png, shown over `frameNum` sixtieths of a second.
struct FramesRow {
    std::string key;
    int count = 0, frameNum = 0;

    TOLVANE_FIELDS(key, count, frameNum)
};

/// The two throwing types differ only in their icons.
enum class TowerType { gun = 1, firstThrow, secondThrow };
constexpr TowerType lastOf(TowerType) {
    return TowerType::secondThrow;
}

/// A row of `GFangyutaData`: what the defence post can do in a tide.
struct TowerRow {
    int id = 0;
    int lv = 0;
    TowerType typ = TowerType::gun;
    int atk_id = 0; ///< the gun or the thrown item
    double cd = 0;
    int atk_time = 1; ///< defenders for each shot

    TOLVANE_FIELDS(id, lv, typ, atk_id, cd, atk_time)
};

/// A row of `GTrapData`, which no rule reads.
struct TrapRow {
    int id = 0;
    std::string name, txt;
    int hp = 0, atk = 0, def = 0;
    double range = 0;

    TOLVANE_FIELDS(id, name, txt, hp, atk, def, range)
};

} // namespace tolvane
