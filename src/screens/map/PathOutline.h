#pragma once

#include "engine/graphics/DrawNode.h"
#include "rules/world/StaggeredGrid.h"

#include <span>

namespace tolvane {

/// Marks the tiles of a planned walk in the tiled map.
class PathOutline : public DrawNode {
public:
    PathOutline(Stage& stage, StaggeredGrid grid) : DrawNode(stage), grid_(grid) { setName("pathOutline"); }

    /// In place of the tiles marked before.
    void show(std::span<const TileCoord> tiles) {
        clear();
        const Vec2 across{grid_.GMapTileSize.width / 2, 0}, up{0, grid_.GMapTileSize.height / 2};
        for (const TileCoord tile : tiles) {
            const Vec2 middle = grid_.getPositionForStaggeredAt(tile) + kShift;
            addPolygon({middle + up, middle - across, middle - up, middle + across}, kTransparent, 1, kWhite);
        }
    }

private:
    static constexpr Vec2 kShift{-5, 7};

    StaggeredGrid grid_;
};

} // namespace tolvane
