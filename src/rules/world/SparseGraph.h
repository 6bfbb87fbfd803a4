#pragma once

#include "base/Geometry.h"

#include <algorithm>
#include <vector>

namespace tolvane {

namespace gp {
/// The index of a node that can't be entered.
inline constexpr int invalid_node_index = -1;
} // namespace gp

struct GraphNode {
    int m_iIndex = gp::invalid_node_index;

    [[nodiscard]] int Index() const { return m_iIndex; }
};

struct NavGraphNode : GraphNode {
    Vec2 m_vPosition;

    [[nodiscard]] Vec2 GetPosition() const { return m_vPosition; }
};

struct GraphEdge {
    int m_iFrom = gp::invalid_node_index;
    int m_iTo = gp::invalid_node_index;
    double m_dCost = 1;

    [[nodiscard]] int From() const { return m_iFrom; }
    [[nodiscard]] int To() const { return m_iTo; }
    [[nodiscard]] double Cost() const { return m_dCost; }
};

/// Places, numbered from 1, and the one-way edges between them.
class SparseGraph {
public:
    /// The node takes the next number, whether or not it can be entered.
    void addNode(NavGraphNode node) {
        m_Nodes.push_back(node);
        m_Edges.emplace_back();
    }

    /// Does nothing if such an edge is there already.
    void addEdge(GraphEdge edge) {
        if (UniqueEdge(edge.From(), edge.To())) {
            m_Edges[edge.From() - 1].push_back(edge);
        }
    }

    [[nodiscard]] bool UniqueEdge(int from, int to) const {
        const auto& edges = edgesFrom(from);
        return std::none_of(edges.begin(), edges.end(), [to](const GraphEdge& edge) { return edge.To() == to; });
    }

    [[nodiscard]] int nodeCount() const { return static_cast<int>(m_Nodes.size()); }

    /// Null for a number that no node has.
    [[nodiscard]] const NavGraphNode* GetNode(int index) const {
        return index >= 1 && index <= nodeCount() ? &m_Nodes[index - 1] : nullptr;
    }

    /// In the order they were added.
    [[nodiscard]] const std::vector<GraphEdge>& edgesFrom(int index) const { return m_Edges[index - 1]; }

private:
    std::vector<NavGraphNode> m_Nodes;
    std::vector<std::vector<GraphEdge>> m_Edges;
};

} // namespace tolvane
