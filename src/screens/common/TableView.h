#pragma once

#include "engine/ui/ScrollView.h"

namespace tolvane {

/// A scrolling grid of any number of equal cells that keeps only a screenful and one spare row alive: a row that
/// scrolls out at one end is refilled for the other.
class TableView : public ScrollView {
public:
    /// Says what the cells look like and what they show.
    class Delegate {
    public:
        [[nodiscard]] virtual std::size_t numberOfCellsInTableView() const = 0;
        /// A new, empty cell. The grid places it by its middle.
        [[nodiscard]] virtual std::unique_ptr<Node> makeCell() = 0;
        /// Makes one of those cells show the entry at `index`, which is always below the number of cells.
        virtual void tableCellAtIndex(Node& cell, std::size_t index) = 0;

    protected:
        ~Delegate() = default;
    };

    /// The margins are the free room at the top and bottom together, and at the two sides together. The view must fit
    /// two rows and two columns.
    TableView(Stage& stage, Delegate& delegate, Size view, Size cell, double rowMargin, double columnMargin);

    /// Fills the grid from the delegate; to be called after every change of what it shows.
    void loadData();

private:
    [[nodiscard]] std::size_t poolSize() const { return (rows_ + 1) * columns_; }
    [[nodiscard]] double rowsPassed() const;
    /// Shows the rows in view, refilling only the cells that move unless `refillAll`.
    void arrange(bool refillAll);

    Delegate& delegate_;
    Size cell_;
    double rowMargin_;
    double columnMargin_;
    std::size_t rows_;
    std::size_t columns_;
    double rowGap_;
    double columnGap_;

    struct Pooled {
        Node* cell;
        std::size_t index;
    };
    /// The entry at index i is shown by cell i modulo the pool's size.
    std::vector<Pooled> pool_;
    std::size_t count_ = 0;
};

} // namespace tolvane
