#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {

/// The rows of one design table, in the order of their ids.
template <class Row>
class Table {
public:
    /// The row with this id, or null.
    [[nodiscard]] const Row* find(int id) const {
        const std::size_t position = lowerBound(id);
        return position < rows_.size() && rows_[position].id == id ? &rows_[position] : nullptr;
    }

    /// The row with this id, which must exist. Ids that come from a table or a saved game were checked on loading.
    [[nodiscard]] const Row& at(int id) const {
        if (const Row* row = find(id)) {
            return *row;
        }
        throw std::out_of_range("no row " + std::to_string(id));
    }

    [[nodiscard]] bool contains(int id) const { return find(id) != nullptr; }
    [[nodiscard]] std::size_t size() const { return rows_.size(); }
    [[nodiscard]] auto begin() const { return rows_.begin(); }
    [[nodiscard]] auto end() const { return rows_.end(); }

    /// Adds a row, or replaces the one with its id.
    void put(Row row) {
        const std::size_t position = lowerBound(row.id);
        if (contains(row.id)) {
            rows_[position] = std::move(row);
        } else {
            rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position), std::move(row));
        }
    }

private:
    [[nodiscard]] std::size_t lowerBound(int id) const {
        std::size_t low = 0;
        for (std::size_t high = rows_.size(); low < high;) {
            const std::size_t middle = (low + high) / 2;
            if (rows_[middle].id < id) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    std::vector<Row> rows_;
};

} // namespace tolvane
