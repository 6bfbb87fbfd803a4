#pragma once

#include "rules/save/WorldRecords.h"

namespace tolvane {

/// Notes that `num` units of an entry have been taken. An entry that is used up leaves a hole.
inline void lowerLoot(LootList& loot, std::size_t index, int num) {
    std::optional<ItemStack>& entry = loot.at(index);
    if (entry && (entry->num -= num) <= 0) {
        entry.reset();
    }
}

} // namespace tolvane
