#pragma once

#include "rules/json/Fields.h"

#include <optional>

namespace tolvane {

struct Tables;

/// Some units of one item, or a piece of equipment, wherever it lies: in a store, on a belt, worn or among loot.
/// `ItemStack{id, num}` is a bare record. Everything but the id and the count is read through `G_GET_ATTR`.
struct ItemStack {
    int id = 0;
    int num = 1;

    // The fields of a design row for which it matters whether a stack has its own copy.
    std::optional<int> back_use; ///< the belt menu looks only here, never at the row
    std::optional<int> durable;  ///< shown over the row's value

    /// A stack made from its design row, as the new-game kit and crafted goods are.
    [[nodiscard]] static ItemStack fromRow(const Tables& tables, int id, int num = 1);

    bool operator==(const ItemStack&) const = default;
    TOLVANE_FIELDS(id, num, back_use, durable)
};

} // namespace tolvane
