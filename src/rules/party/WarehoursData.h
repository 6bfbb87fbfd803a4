#pragma once

#include "rules/party/ItemStore.h"

namespace tolvane {

/// The campsite's warehouse, which takes larger stacks than the pack and keeps them sorted by id, highest first.
class WarehoursData : public ItemStore {
public:
    WarehoursData(const Tables& tables, WarehouseRecord& record)
        : ItemStore(tables, record, {.stacking = &ItemRow::warehouse_stacking, .isSorted = true}), origin_(record) {}

    [[nodiscard]] WarehouseRecord& getOriginData() { return origin_; }
    [[nodiscard]] int getLevel() const { return origin_.level; }

    using ItemStore::sort;

private:
    WarehouseRecord& origin_;
};

} // namespace tolvane
