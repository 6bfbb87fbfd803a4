#pragma once

#include "base/Geometry.h"
#include "rules/json/Fields.h"

#include <optional>
#include <string>

// The rows of everything that the party can carry. Distances are lane units, times seconds.

namespace tolvane {

/// Items and equipment share one range of ids; equipment has the upper part.
[[nodiscard]] constexpr bool isEquipment(int id) {
    return id > 10000;
}

/// What items and equipment have in common.
struct GoodsRow {
    int id = 0;
    std::string name;
    std::string txt;
    std::string res;                    ///< the icon's sprite frame
    std::optional<int> arms_conversion; ///< weapon points at the defence post
};

enum class ItemUseType { thrownAtMonster = 1, trap, singleTarget, thrownAtPoint };
constexpr ItemUseType lastOf(ItemUseType) {
    return ItemUseType::thrownAtPoint;
}

enum class UseAims { member = 1, monster };
constexpr UseAims lastOf(UseAims) {
    return UseAims::monster;
}

enum class EffectPicture { still = 1, animation };
constexpr EffectPicture lastOf(EffectPicture) {
    return EffectPicture::animation;
}

/// The stretch of the corridor in which an item can be aimed.
struct UseDistance {
    double near = 0;
    double far = 0;

    TOLVANE_FIELDS(near, far)
};

/// A row of `GItemData`.
struct ItemRow : GoodsRow {
    int backpack_stacking = 1;
    int warehouse_stacking = 1;
    std::optional<int> back_use;  ///< 1: can be used outside a fight
    std::optional<int> fight_use; ///< 1: can be put on a belt
    std::optional<int> backpack_type;

    std::optional<int> food, water, mood, treatment_effect;
    std::optional<int> use_retum; ///< the vessel that is left after a use
    std::optional<int> food_conversion, water_conversion;

    std::optional<double> cd_time;
    std::optional<ItemUseType> item_use_type;
    std::optional<UseAims> use_aims;
    std::optional<UseDistance> use_distance;
    std::optional<std::string> sound_use;
    std::optional<std::string> belt_res; ///< the effect's sprite frame or animation
    std::optional<EffectPicture> belt_res_typ;
    std::optional<int> effloop;
    std::optional<Vec2> item_eff_offset;
    std::optional<Size> collision_wh;

    std::optional<double> burning_range, burning_range_time, burning_time, burning_damage;
    std::optional<double> retard_range, retard_range_time, retard_time, retard_percentage;
    std::optional<double> bleed_range, bleed_range_time, bleed_time, bleed_damage;
    std::optional<double> unconscious_range, unconscious_range_time, unconscious_time;
    std::optional<double> explosion_range, explosion_damage;
    std::optional<double> repel_range, repel_distance;
    std::optional<double> treatment_time, treatment_range, trigger_interval;

    TOLVANE_FIELDS(id, name, txt, res, arms_conversion, backpack_stacking, warehouse_stacking, back_use, fight_use,
                   backpack_type, food, water, mood, treatment_effect, use_retum, food_conversion, water_conversion,
                   cd_time, item_use_type, use_aims, use_distance, sound_use, belt_res, belt_res_typ, effloop,
                   item_eff_offset, collision_wh, burning_range, burning_range_time, burning_time, burning_damage,
                   retard_range, retard_range_time, retard_time, retard_percentage, bleed_range, bleed_range_time,
                   bleed_time, bleed_damage, unconscious_range, unconscious_range_time, unconscious_time,
                   explosion_range, explosion_damage, repel_range, repel_distance, treatment_time, treatment_range,
                   trigger_interval)
};

/// Of the weapons, the crafting tabs list only `oneHandCrafted`, and only `twoHandClosed` draws the other hand closed.
enum class EquipType { oneHand = 1, twoHand, oneHandCrafted, twoHandClosed, helmet, clothing, glove, shoe, belt, bag };
constexpr EquipType lastOf(EquipType) {
    return EquipType::bag;
}

/// The stretch of the corridor that a weapon reaches.
struct AttackDistance {
    double far = 0;
    double near = 0;

    TOLVANE_FIELDS(far, near)
};

/// A row of `GEquipmentData`.
struct EquipmentRow : GoodsRow {
    EquipType equip_type = EquipType::oneHand;
    std::optional<int> durable, atk, def;
    std::optional<AttackDistance> atk_distance;
    std::optional<double> atk_speed;
    std::optional<std::string> hit_effects, sound_1;

    std::optional<int> bullet; ///< the ammunition's id; it makes the weapon a firearm
    std::optional<int> bullet_number, gun_clip;
    std::optional<double> filling_time;

    std::optional<int> back_cap, belt_cap;
    std::optional<int> limit_str, limit_agile, limit_inte, limit_speed, limit_observed, limit_skill;
    std::optional<std::string> skill_id;

    TOLVANE_FIELDS(id, name, txt, res, arms_conversion, equip_type, durable, atk, def, atk_distance, atk_speed,
                   hit_effects, sound_1, bullet, bullet_number, gun_clip, filling_time, back_cap, belt_cap, limit_str,
                   limit_agile, limit_inte, limit_speed, limit_observed, limit_skill, skill_id)
};

} // namespace tolvane
