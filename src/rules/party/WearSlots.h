#pragma once

#include "rules/save/PartyRecords.h"
#include "rules/tables/GoodsRows.h"

// Which piece of equipment goes where.

namespace tolvane {

[[nodiscard]] constexpr bool isTwoHanded(EquipType type) {
    return type == EquipType::twoHand || type == EquipType::twoHandClosed;
}

/// The slot for this type of equipment; for a weapon, the first of the two.
[[nodiscard]] constexpr std::size_t slotOf(EquipType type) {
    if (type < EquipType::helmet) {
        return WearSlot::weapon1;
    }
    return WearSlot::helmet + static_cast<std::size_t>(type) - static_cast<std::size_t>(EquipType::helmet);
}

} // namespace tolvane
