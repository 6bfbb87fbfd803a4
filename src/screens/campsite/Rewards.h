#pragma once

#include "engine/graphics/Sprite.h"
#include "rules/tables/Tables.h"
#include "screens/common/DigitStrips.h"

namespace tolvane {

/// Shows a mission's first rewards in the slots named `slotName` and 1 to 3, and hides those that are left over.
inline void showRewards(Node& layout, const std::string& slotName, const Tables& tables, const DespatchRow& mission) {
    constexpr std::size_t kSlots = 3;
    for (std::size_t i = 0; i < kSlots; ++i) {
        auto& slot = layout.find<Sprite>(slotName + std::to_string(i + 1));
        slot.setVisible(i < mission.resources.size());
        if (slot.isVisible()) {
            slot.setFrame(tables.goods(mission.resources[i].id).res);
            showCount(slot, mission.resources[i].num);
        }
    }
}

} // namespace tolvane
