#pragma once

#include <vector>

namespace tolvane {

/// A binary heap of indices into a table of keys, smallest key first. How it breaks ties decides which of several
/// equally short paths the party walks: no entry passes one with an equal key, and of equal children the left one
/// rises.
class IndexedPriorityQLow {
public:
    /// The keys are read at every comparison. An index is in the queue at most once at a time.
    explicit IndexedPriorityQLow(const std::vector<double>& keys)
        : keys_(keys), m_Heap(keys.size() + 1), m_invHeap(keys.size()) {}

    [[nodiscard]] bool empty() const { return m_iSize == 0; }
    void insert(int index);
    [[nodiscard]] int Pop();
    /// To be called after the key of `index` has fallen.
    void ChangePriority(int index) { moveUp(m_invHeap[index]); }

private:
    [[nodiscard]] double keyAt(int position) const { return keys_[m_Heap[position]]; }
    void swap(int position, int other);
    void moveUp(int position);
    void moveDown(int position);

    const std::vector<double>& keys_;
    std::vector<int> m_Heap;    ///< by position, from 1
    std::vector<int> m_invHeap; ///< the position of each index
    int m_iSize = 0;
};

} // namespace tolvane
