/*
 * Feeds a table view with item cells through the private delegate methods, filling each from the
 * list last given to `showData`.
 */
#include "screens/inventory/ItemGrid.h"

namespace tolvane {

ItemGrid::ItemGrid(Stage& stage, const Tables& tables, Shape shape, TouchHandler onCellTouch)
    : Node(stage),
      tables_(tables),
      onCellTouch_(std::move(onCellTouch)),
      table_(add<TableView>(static_cast<Delegate&>(*this), shape.view, ItemCell::kSize, shape.rowMargin,
                            shape.columnMargin)) {
    setSize(shape.view);
}

void ItemGrid::showData(const std::vector<ItemStack>& list, int cellCount) {
    list_ = &list;
    cellCount_ = static_cast<std::size_t>(cellCount);
    table_.loadData();
}

std::unique_ptr<Node> ItemGrid::makeCell() {
    auto cell = std::make_unique<ItemCell>(stage(), tables_);
    // The reference stays good after the return, since moving the pointer does not move the cell.
    cell->onTouch([this, &touched = *cell](const Touch& touch) { onCellTouch_(touched, touch); });
    return cell;
}

void ItemGrid::tableCellAtIndex(Node& cell, std::size_t index) {
    // With 5 stacks and 20 cells, positions 0 to 4 show stacks and 5 to 19 are empty.
    static_cast<ItemCell&>(cell).show(index < list_->size() ? std::optional{(*list_)[index]} : std::nullopt, index);
}

} // namespace tolvane
