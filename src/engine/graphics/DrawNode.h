#pragma once

#include "engine/scene/Node.h"

namespace tolvane {

/// Draws plain polygons.
class DrawNode : public Node {
public:
    using Node::Node;

    /// A convex polygon of at most eight corners. Its border reaches `borderWidth` to either side of each edge.
    void addPolygon(std::vector<Vec2> corners, Color fill, double borderWidth, Color border);
    void clear() { polygons_.clear(); }
    [[nodiscard]] std::size_t polygonCount() const { return polygons_.size(); }

protected:
    void draw(const Brush& brush) override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color fill;
        double borderWidth;
        Color border;
    };

    std::vector<Polygon> polygons_;
};

} // namespace tolvane
