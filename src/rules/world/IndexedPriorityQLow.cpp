/*
 * Keeps heap and inverse table in step by moving entries through swap, so that ChangePriority can
 * find an index without searching.
 */
#include "rules/world/IndexedPriorityQLow.h"

#include <utility>

namespace tolvane {

void IndexedPriorityQLow::insert(int index) {
    m_Heap[++m_iSize] = index;
    m_invHeap[index] = m_iSize;
    moveUp(m_iSize);
}

int IndexedPriorityQLow::Pop() {
    const int smallest = m_Heap[1];
    // The smallest goes to the last slot, which the reduced size then cuts off. Popping requires a
    // non-empty queue.
    swap(1, m_iSize--);
    moveDown(1);
    return smallest;
}

void IndexedPriorityQLow::swap(int position, int other) {
    std::swap(m_Heap[position], m_Heap[other]);
    m_invHeap[m_Heap[position]] = position;
    m_invHeap[m_Heap[other]] = other;
}

void IndexedPriorityQLow::moveUp(int position) {
    for (; position > 1 && keyAt(position / 2) > keyAt(position); position /= 2) {
        swap(position / 2, position);
    }
}

void IndexedPriorityQLow::moveDown(int position) {
    for (int child = 2 * position; child <= m_iSize; position = child, child *= 2) {
        // The last parent may have a left child only.
        if (child < m_iSize && keyAt(child) > keyAt(child + 1)) {
            ++child;
        }
        if (keyAt(position) <= keyAt(child)) {
            return;
        }
        swap(position, child);
    }
}

} // namespace tolvane
