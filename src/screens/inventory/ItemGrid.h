#pragma once

#include "screens/common/TableView.h"
#include "screens/inventory/ItemCell.h"

namespace tolvane {

/// A scrolling grid of item cells over a list of stacks, with empty cells after the list's end.
class ItemGrid : public Node, private TableView::Delegate {
public:
    struct Shape {
        Size view{1032, 600};
        double rowMargin = 50;
        double columnMargin = 30;
    };
    using TouchHandler = std::function<void(const ItemCell&, const Touch&)>;

    ItemGrid(Stage& stage, const Tables& tables, Shape shape, TouchHandler onCellTouch);

    /// Shows `cellCount` cells. The list is read again while the grid scrolls, so it must outlive the grid.
    void showData(const std::vector<ItemStack>& list, int cellCount);
    void showData(std::vector<ItemStack>&& list, int cellCount) = delete;
    [[nodiscard]] const std::vector<ItemStack>& getShowData() const { return *list_; }

private:
    [[nodiscard]] std::size_t numberOfCellsInTableView() const override { return cellCount_; }
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void tableCellAtIndex(Node& cell, std::size_t index) override;

    const Tables& tables_;
    TouchHandler onCellTouch_;
    const std::vector<ItemStack>* list_ = nullptr;
    std::size_t cellCount_ = 0;
    TableView& table_;
};

} // namespace tolvane
