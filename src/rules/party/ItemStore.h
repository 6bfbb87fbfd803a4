#pragma once

#include "rules/party/Stacking.h"
#include "rules/save/PartyRecords.h"
#include "rules/tables/GoodsRows.h"

namespace tolvane {

class StoreTrial;

/// A store of item stacks with a capacity in stacks: the pack or the warehouse. It works directly on its record in
/// `GameData`, and never saves.
class ItemStore {
public:
    /// All that tells the two stores apart.
    struct Policy {
        int ItemRow::*stacking;
        bool isSorted;
    };

    ItemStore(const Tables& tables, StoreRecord& record, Policy policy)
        : tables_(tables), record_(record), policy_(policy) {}
    ItemStore(const ItemStore&) = delete;
    ItemStore& operator=(const ItemStore&) = delete;

    /// Adds `num` units of the record's id, as many as fit. Returns the units that did not.
    int addData(ItemStack record, int num);
    [[nodiscard]] int testAddData(const ItemStack& record, int num) const;

    /// Takes units from the stack at a position, and removes the stack if that uses it up.
    void removeData(std::size_t index, int num);

    /// Takes `num` units of an id, as many as there are, from the last stack on. Returns the units that were missing.
    int removeDataForId(int id, int num);
    [[nodiscard]] int testRemoveDataForId(int id, int num) const;

    /// Moves `num` units of the record's id to another store, as many as fit there. Returns the units that stayed.
    int moveTo(ItemStore& target, ItemStack record, int num);

    [[nodiscard]] std::vector<StackPlace> getDatasForId(int id) const { return findStacks(record_.data, id); }
    [[nodiscard]] int getDataNumForId(int id) const;

    /// The live list.
    [[nodiscard]] std::vector<ItemStack>& getData() { return record_.data; }
    [[nodiscard]] const std::vector<ItemStack>& getData() const { return record_.data; }

    [[nodiscard]] int getMaxPackGridNum() const { return record_.gridNum; }
    void setMaxPackGridNum(int grids) { record_.gridNum = grids; }
    [[nodiscard]] int freeGrids() const { return record_.gridNum - static_cast<int>(record_.data.size()); }

    /// A copy to try several changes on, each as if those before it had been made.
    [[nodiscard]] StoreTrial trial() const;

protected:
    [[nodiscard]] int stackLimit(int id) const;
    /// By id, highest first.
    void sort();

private:
    const Tables& tables_;
    StoreRecord& record_;
    Policy policy_;
};

/// A store that works on a record of its own.
class StoreTrial : private StoreRecord, public ItemStore {
public:
    StoreTrial(const Tables& tables, const StoreRecord& record, Policy policy)
        : StoreRecord(record), ItemStore(tables, *this, policy) {}
};

} // namespace tolvane
