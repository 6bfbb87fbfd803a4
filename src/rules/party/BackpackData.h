#pragma once

#include "rules/party/ItemStore.h"

namespace tolvane {

/// The party's one pack, which keeps its stacks in the order in which they came.
class BackpackData : public ItemStore {
public:
    BackpackData(const Tables& tables, StoreRecord& record)
        : ItemStore(tables, record, {.stacking = &ItemRow::backpack_stacking, .isSorted = false}) {}

    /// Pours neighbouring stacks of one item together. The order stays, so stacks that lie apart stay apart.
    void reArrangeData();

    /// Removes the stacks whose `num` a caller has brought to 0.
    void clearZeroNumForItem();
};

} // namespace tolvane
