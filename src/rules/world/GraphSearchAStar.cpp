/*
 * Finds a cheapest route by always settling the frontier node with the lowest cost so far plus
 * straight-line distance to the target. The constructor runs Search, which leaves behind the edges
 * that GetPathToTarget later follows backwards.
 */
#include "rules/world/GraphSearchAStar.h"

#include "rules/world/IndexedPriorityQLow.h"

namespace tolvane {

// Node numbers start at 1 and serve as indices, hence the extra slot.
GraphSearchAStar::GraphSearchAStar(const SparseGraph& graph, int source, int target)
    : m_Graph(graph),
      m_iSource(source),
      m_iTarget(target),
      m_GCosts(graph.nodeCount() + 1),
      m_FCosts(m_GCosts.size()),
      m_SearchFrontier(m_GCosts.size()),
      m_ShortestPathTree(m_GCosts.size()) {
    Search();
}

void GraphSearchAStar::Search() {
    const Vec2 goal = m_Graph.GetNode(m_iTarget)->GetPosition();
    IndexedPriorityQLow queue{m_FCosts};
    queue.insert(m_iSource);
    while (!queue.empty()) {
        const int current = queue.Pop();
        m_ShortestPathTree[current] = m_SearchFrontier[current];
        if (current == m_iTarget) {
            return;
        }

        for (const GraphEdge& edge : m_Graph.edgesFrom(current)) {
            const int next = edge.To();
            const double cost = m_GCosts[current] + edge.Cost();
            const bool isNew = m_SearchFrontier[next] == nullptr;
            if (!isNew && (cost >= m_GCosts[next] || m_ShortestPathTree[next] != nullptr)) {
                continue;
            }
            m_GCosts[next] = cost;
            // The queue compares through a reference to m_FCosts, so the new cost must be stored
            // before the node is inserted or moved.
            m_FCosts[next] = cost + (goal - m_Graph.GetNode(next)->GetPosition()).length();
            m_SearchFrontier[next] = &edge;
            if (isNew) {
                queue.insert(next);
            } else {
                queue.ChangePriority(next);
            }
        }
    }
}

std::vector<int> GraphSearchAStar::GetPathToTarget() const {
    std::vector<int> path{m_iTarget};
    // The source needs its own test: an edge leading back to it can give it a tree edge too.
    while (path.back() != m_iSource && m_ShortestPathTree[path.back()] != nullptr) {
        path.push_back(m_ShortestPathTree[path.back()]->From());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace tolvane
