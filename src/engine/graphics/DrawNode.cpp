/*
 * Keeps a list of convex polygons and paints them in the order they were added. Each polygon gets
 * its fill first and then its border, edge by edge, and stroke turns an edge into a four-cornered
 * polygon of its own.
 */
#include "engine/graphics/DrawNode.h"

#include "engine/scene/Brush.h"

namespace tolvane {
namespace {

/// The renderer doesn't smooth the edges of polygons, so a fainter, wider stroke goes under each line.
constexpr double kHaloWidth = 0.7;
constexpr double kHaloOpacity = 0.4;

void stroke(const Brush& brush, Vec2 from, Vec2 to, double reach, Color color) {
    if (from == to) {
        return;
    }
    // The division needs two distinct points, hence the early return. From (0, 0) to (10, 0) with
    // a reach of 2, along is (2, 0) and across is (0, 2), so the quad is 4 high.
    const Vec2 along = (to - from) * (reach / (to - from).length());
    const Vec2 across{-along.y, along.x};
    brush.fill({{from + across}, {to + across}, {to - across}, {from - across}}, nullptr, color);
}

} // namespace

void DrawNode::addPolygon(std::vector<Vec2> corners, Color fill, double borderWidth, Color border) {
    polygons_.push_back({std::move(corners), fill, borderWidth, border});
}

void DrawNode::draw(const Brush& brush) {
    for (const auto& [corners, fill, borderWidth, border] : polygons_) {
        std::vector<Vertex> inside;
        inside.reserve(corners.size());
        for (const Vec2 corner : corners) {
            inside.push_back({corner});
        }
        brush.fill(std::move(inside), nullptr, fill);
        // The remainder joins the last corner to the first. A width of 0 must skip the loop, or
        // the halo would still be drawn 0.7 wide.
        for (std::size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
            stroke(brush, from, to, borderWidth + kHaloWidth, border.faded(kHaloOpacity));
            stroke(brush, from, to, borderWidth, border);
        }
    }
}

} // namespace tolvane
