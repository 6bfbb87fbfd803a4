#pragma once

#include "rules/tables/ItemStack.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the detail pop-up says about an item.

namespace tolvane {

class ItemStore;

struct ItemInfoLine {
    enum class Kind { effect, limit, description };

    Kind kind = Kind::effect;
    std::string text;
};

/// A line for every attribute that the item has: what it does, what it asks of its wearer, and its description.
[[nodiscard]] std::vector<ItemInfoLine> itemInfoLines(const Tables& tables, const ItemStack& record);

/// Empty for an id between the blocks.
[[nodiscard]] std::string_view itemTypeName(int id);

/// How many of an item the pack holds, or the durability of a piece of equipment that has one.
[[nodiscard]] std::optional<std::string> itemEndLine(const Tables& tables, const ItemStore& pack,
                                                     const ItemStack& record);

} // namespace tolvane
