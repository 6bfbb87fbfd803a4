#pragma once

#include "screens/inventory/ItemGrid.h"
#include "screens/inventory/SlotGesture.h"

namespace tolvane {

/// A grid of items in which a tap calls back and a hold shows the detail pop-up. The pop-up opens in the grid's parent,
/// so two grids on one screen share it.
class PackCpt : public Node {
public:
    /// Shows `cellCount` cells of `list`, which must outlive the grid. `view` is the grid's place in its parent.
    PackCpt(Stage& stage, Context& context, const std::vector<ItemStack>& list, Rect view, int cellCount);

    /// The callback gets a copy of the tapped stack, so it is free to change the list.
    void setCellCallback(std::function<void(const ItemStack&)> callback) { callback_ = std::move(callback); }

    /// Takes effect at the next `showData`.
    void updateMaxGridNum(int cellCount) { maxItemNum_ = cellCount; }
    /// To be called after every change of the list.
    void showData(const std::vector<ItemStack>& list, std::optional<int> cellCount = std::nullopt);
    [[nodiscard]] const std::vector<ItemStack>& getShowData() const { return grid_.getShowData(); }

private:
    void cellTouched(const ItemCell& cell, const Touch& touch);

    int maxItemNum_;
    std::function<void(const ItemStack&)> callback_;
    SlotGesture gesture_;
    ItemGrid& grid_;
};

} // namespace tolvane
