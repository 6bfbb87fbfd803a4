/*
 * Lays out a scrolling grid with a limited pool of cells, however many entries there are. loadData
 * counts the entries, grows the pool, sets the height and refills everything. Scrolling runs
 * arrange alone, which moves the cells and asks the delegate only for those whose entry has
 * changed.
 */
#include "screens/common/TableView.h"

namespace tolvane {
namespace {

/// A row is recycled this far before it has scrolled a whole row past the top, so that the next is ready in time.
constexpr double kRecycleLead = 50;
/// A sliver of it would still show then, so it fades out over this last share of its way.
constexpr double kFadeShare = 0.3;

std::size_t howManyFit(double room, double cell) {
    return static_cast<std::size_t>(room / cell);
}

double gapBetween(std::size_t count, double room, double cell) {
    // Shares the leftover room out between neighbours: 1002 with three cells of 300 leaves two
    // gaps of 51. A count of 1 would divide by zero.
    return (room - static_cast<double>(count) * cell) / static_cast<double>(count - 1);
}

} // namespace

TableView::TableView(Stage& stage, Delegate& delegate, Size view, Size cell, double rowMargin, double columnMargin)
    : ScrollView(stage, view),
      delegate_(delegate),
      cell_(cell),
      rowMargin_(rowMargin),
      columnMargin_(columnMargin),
      rows_(howManyFit(view.height - rowMargin, cell.height)),
      columns_(howManyFit(view.width - columnMargin, cell.width)),
      rowGap_(gapBetween(rows_, view.height - rowMargin, cell.height)),
      columnGap_(gapBetween(columns_, view.width - columnMargin, cell.width)) {
    onScroll([this] { arrange(false); });
}

void TableView::loadData() {
    count_ = delegate_.numberOfCellsInTableView();
    // Rounds up, so 11 entries in 5 columns take 3 rows.
    const std::size_t rows = (count_ + columns_ - 1) / columns_;
    while (pool_.size() < std::min(rows * columns_, poolSize())) {
        pool_.push_back({&content().adopt(delegate_.makeCell()).setAnchor({0.5, 0.5}), pool_.size()});
    }
    setContentHeight(static_cast<double>(rows) * (cell_.height + columnGap_) + columnGap_);
    arrange(true);
}

double TableView::rowsPassed() const {
    // The floor of 0 keeps the cast to an unsigned row in arrange valid at the top.
    return std::max((scrolled() - rowMargin_ / 2 + kRecycleLead) / (cell_.height + rowGap_), 0.0);
}

void TableView::arrange(bool refillAll) {
    const auto firstRow = static_cast<std::size_t>(rowsPassed());
    // With 2.85 rows passed, row 2 has an opacity of 0.15 / 0.3 = 0.5.
    const double firstRowOpacity = (static_cast<double>(firstRow + 1) - rowsPassed()) / kFadeShare;

    for (std::size_t index = firstRow * columns_; index < firstRow * columns_ + poolSize(); ++index) {
        // With few entries the pool is smaller than poolSize, and these places have no cell.
        if (index % poolSize() >= pool_.size()) {
            continue;
        }
        auto& [cell, shownIndex] = pool_[index % poolSize()];
        const std::size_t row = index / columns_, column = index % columns_;
        const double x = (columnMargin_ + cell_.width) / 2 + static_cast<double>(column) * (cell_.width + columnGap_);
        const double depth = (rowMargin_ + cell_.height) / 2 + static_cast<double>(row) * (cell_.height + rowGap_);
        cell->setPosition({x, contentHeight() - depth})
            .setVisible(index < count_)
            .setOpacity(row == firstRow ? firstRowOpacity : 1);
        // The exchange stands first so that the new index is recorded even when refillAll is set.
        if ((std::exchange(shownIndex, index) != index || refillAll) && index < count_) {
            delegate_.tableCellAtIndex(*cell, index);
        }
    }
}

} // namespace tolvane
