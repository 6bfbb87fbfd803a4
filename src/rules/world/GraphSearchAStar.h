#pragma once

#include "rules/world/SparseGraph.h"

namespace tolvane {

/// One search for the shortest path between two nodes, both of which the graph must have. It runs on construction.
class GraphSearchAStar {
public:
    GraphSearchAStar(const SparseGraph& graph, int source, int target);

    /// From the source to the target. It is the target alone if that can't be reached, or is the source.
    [[nodiscard]] std::vector<int> GetPathToTarget() const;

private:
    void Search();

    const SparseGraph& m_Graph;
    int m_iSource;
    int m_iTarget;

    // By node index.
    std::vector<double> m_GCosts;                     ///< of the best known route from the source
    std::vector<double> m_FCosts;                     ///< that, plus the straight line to the target
    std::vector<const GraphEdge*> m_SearchFrontier;   ///< the edge by which the node was last reached
    std::vector<const GraphEdge*> m_ShortestPathTree; ///< the edge by which it was settled
};

} // namespace tolvane
