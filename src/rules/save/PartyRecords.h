#pragma once

#include "base/Geometry.h"
#include "rules/tables/ItemStack.h"
#include "rules/tables/PartyRows.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

// The saved records of the survivors and of what they own.

namespace tolvane {

inline constexpr std::size_t kPartySize = 3;

/// The positions in `WornEquipment`.
namespace WearSlot {
enum : std::size_t {
    weapon1,
    weapon2,
    helmet,
    clothing,
    glove,
    shoe,
    special, ///< the belt
    pack,    ///< the bag
    count
};
} // namespace WearSlot

using WornEquipment = std::array<std::optional<ItemStack>, WearSlot::count>;

/// A survivor's own copy of the design row, in which `hp`, `food`, `water` and `mood` are the current values.
struct RoleAttributes : RoleRow {
    double fullhp = 0, fullfood = 0, fullwater = 0, fullmood = 0;
    int preFoodDT = 0, preWaterDT = 0, preMoodDT = 0; ///< the game minutes from which the next decay is counted

    /// A survivor who enters the game at the game minute `now`.
    [[nodiscard]] static RoleAttributes fresh(const RoleRow& row, int now) {
        return {row, row.hp, row.food, row.water, row.mood, now, now, now};
    }

    /// The fields beyond those of the row.
    TOLVANE_FIELDS(fullhp, fullfood, fullwater, fullmood, preFoodDT, preWaterDT, preMoodDT)
};

struct RoleRecord {
    RoleAttributes attributeData;
    WornEquipment wearEquipmentData;
    std::vector<ItemStack> beltData;

    TOLVANE_FIELDS(attributeData, wearEquipmentData, beltData)
};

struct PlayerRecord {
    std::vector<int> selectRoleIDs{1, 2, 3};
    std::map<int, RoleRecord> roleDatas; ///< by role id
    bool isInit = false;                 ///< the survivors have been handed their kit
    std::optional<Vec2> pos;             ///< the token's place in map pixels

    TOLVANE_FIELDS(selectRoleIDs, roleDatas, isInit, pos)
};

struct StoreRecord {
    int gridNum = 0; ///< the capacity in stacks
    std::vector<ItemStack> data;

    TOLVANE_FIELDS(gridNum, data)
};

struct WarehouseRecord : StoreRecord {
    int level = 1;

    TOLVANE_FIELDS(gridNum, data, level)
};

} // namespace tolvane
