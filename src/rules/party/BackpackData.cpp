/*
 * Merges adjacent stacks of one item in place, then removes the stacks left at zero.
 */
#include "rules/party/BackpackData.h"

#include <algorithm>

namespace tolvane {

void BackpackData::reArrangeData() {
    std::vector<ItemStack>& stacks = getData();
    for (std::size_t into = 0; into < stacks.size(); ++into) {
        const int limit = stackLimit(stacks[into].id);
        for (std::size_t from = into + 1; from < stacks.size() && stacks[from].id == stacks[into].id; ++from) {
            // With a limit of 10, stacks of 7 and 5 become 10 and 2. The bound of 0 keeps an
            // overfull stack from giving units back.
            const int poured = std::clamp(limit - stacks[into].num, 0, stacks[from].num);
            stacks[into].num += poured;
            stacks[from].num -= poured;
        }
    }
    clearZeroNumForItem();
}

void BackpackData::clearZeroNumForItem() {
    std::erase_if(getData(), [](const ItemStack& stack) { return stack.num == 0; });
}

} // namespace tolvane
