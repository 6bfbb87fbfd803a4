#pragma once

#include "rules/tables/ItemStack.h"

#include <cstddef>
#include <vector>

// How units share stacks, in the pack, in the warehouse and on a belt alike.

namespace tolvane {

/// Where in a list some units of an item lie.
struct StackPlace {
    int id = 0;
    int num = 0;
    std::size_t index = 0;
};

struct StackLimits {
    int stacks = 0;
    int unitsPerStack = 0;
};

/// Tops up the stacks of the record's id in order, then appends copies of the record. Returns the units left over.
[[nodiscard]] int addToStacks(std::vector<ItemStack>& stacks, ItemStack record, int num, StackLimits limits);

/// Takes units from one stack, and removes the stack if that uses it up. Returns whether it did.
bool takeFromStack(std::vector<ItemStack>& stacks, std::size_t index, int num);

[[nodiscard]] std::vector<StackPlace> findStacks(const std::vector<ItemStack>& stacks, int id);

} // namespace tolvane
