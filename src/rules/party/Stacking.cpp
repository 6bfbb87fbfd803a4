/*
 * Adds, removes and finds units in plain lists of stacks. Places are positions in the list, so
 * those from `findStacks` go stale once `takeFromStack` erases an earlier stack.
 */
#include "rules/party/Stacking.h"

#include <algorithm>

namespace tolvane {

int addToStacks(std::vector<ItemStack>& stacks, ItemStack record, int num, StackLimits limits) {
    for (ItemStack& stack : stacks) {
        if (stack.id == record.id) {
            // The lower bound of 0 leaves a stack that is already over the limit as it is. With 7
            // units to add and a limit of 10, a stack of 8 takes 2 and the other 5 go on.
            const int added = std::max(0, std::min(num, limits.unitsPerStack - stack.num));
            stack.num += added;
            num -= added;
        }
    }
    while (num > 0 && std::ssize(stacks) < limits.stacks) {
        record.num = std::min(num, limits.unitsPerStack);
        stacks.push_back(record);
        num -= record.num;
    }
    return num;
}

bool takeFromStack(std::vector<ItemStack>& stacks, std::size_t index, int num) {
    stacks.at(index).num -= num;
    if (stacks[index].num > 0) {
        return false;
    }
    stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

std::vector<StackPlace> findStacks(const std::vector<ItemStack>& stacks, int id) {
    std::vector<StackPlace> places;
    for (std::size_t index = 0; index < stacks.size(); ++index) {
        if (stacks[index].id == id) {
            places.push_back({id, stacks[index].num, index});
        }
    }
    return places;
}

} // namespace tolvane
