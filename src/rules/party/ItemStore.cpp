/*
 * Adds, takes, counts and moves units in a list of stacks bounded by its grid count and a limit
 * per stack. Quantities that could not be added or taken are returned, and moveTo depends on this
 * to remove from the source only what the target accepted.
 */
#include "rules/party/ItemStore.h"

#include "rules/tables/Tables.h"

#include <algorithm>

namespace tolvane {

int ItemStore::addData(ItemStack record, int num) {
    const int rest = addToStacks(record_.data, record, num, {record_.gridNum, stackLimit(record.id)});
    if (policy_.isSorted && num > 0 && rest == 0) {
        sort();
    }
    return rest;
}

int ItemStore::testAddData(const ItemStack& record, int num) const {
    return trial().addData(record, num);
}

void ItemStore::removeData(std::size_t index, int num) {
    takeFromStack(record_.data, index, num);
}

int ItemStore::removeDataForId(int id, int num) {
    // Going backwards keeps the positions still to visit valid when a stack is removed. Taking 4
    // from stacks of 5 and 3 empties the last and leaves 4 in the first.
    for (std::size_t index = record_.data.size(); index-- > 0 && num > 0;) {
        if (record_.data[index].id == id) {
            const int taken = std::min(num, record_.data[index].num);
            takeFromStack(record_.data, index, taken);
            num -= taken;
        }
    }
    return num;
}

int ItemStore::testRemoveDataForId(int id, int num) const {
    return std::max(0, num - getDataNumForId(id));
}

int ItemStore::moveTo(ItemStore& target, ItemStack record, int num) {
    const int rest = target.addData(record, num);
    removeDataForId(record.id, num - rest);
    return rest;
}

int ItemStore::getDataNumForId(int id) const {
    int total = 0;
    for (const ItemStack& stack : record_.data) {
        total += stack.id == id ? stack.num : 0;
    }
    return total;
}

StoreTrial ItemStore::trial() const {
    return {tables_, record_, policy_};
}

int ItemStore::stackLimit(int id) const {
    // Equipment never shares a stack; for the rest the policy picks the column that holds the
    // limit.
    return isEquipment(id) ? 1 : tables_.GItemData.at(id).*policy_.stacking;
}

void ItemStore::sort() {
    std::stable_sort(record_.data.begin(), record_.data.end(),
                     [](const ItemStack& left, const ItemStack& right) { return left.id > right.id; });
}

} // namespace tolvane
