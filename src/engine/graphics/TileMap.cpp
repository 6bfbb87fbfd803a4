/*
 * Draws a staggered map layer by layer over its background colour, visiting only cells whose
 * pictures may reach into view. The constructor looks up the pictures and works out each layer's
 * reach, which drawing uses to turn the visible area into ranges of rows and columns. Row 0 is the
 * top one, while the node's y runs upwards.
 */
#include "engine/graphics/TileMap.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

namespace tolvane {
namespace {

/// How far a flat tile may reach beyond its cell, to close the seams.
constexpr double kSeamPixels = 4;

} // namespace

TileMap::TileMap(Stage& stage, const std::string& file)
    : Node(stage), data_(TileMapData::load(stage.resources(), file)) {
    // Odd rows are shifted by half a tile and each row overlaps the next by half a tile's height.
    // Thus 4 columns and 5 rows of 64 by 32 take 288 by 96.
    setSize({(data_.columns + 0.5) * data_.tileSize.width, (data_.rows + 1) * data_.tileSize.height / 2});
    for (const auto& layer : data_.layers) {
        // Hidden layers get an entry too, because draw uses the same index for layers and reaches.
        Rect& reach = reaches_.emplace_back();
        for (const auto& cell : layer.cells) {
            if (cell.tile == 0 || !layer.visible) {
                continue;
            }
            const auto& tile = data_.tiles.at(cell.tile);
            reach = enclosing(reach, tile.area);
            if (const SpriteFrame*& picture = pictures_[cell.tile]; picture == nullptr) {
                picture = &stage.resources().frame(tile.picture);
            }
        }
    }
}

// Layers can be hidden but not shown: the pictures of a layer that was hidden at loading may not
// be in pictures_, and drawLayer expects to find them there.
void TileMap::hideLayer(std::string_view name) {
    for (auto& layer : data_.layers) {
        if (layer.name == name) {
            layer.visible = false;
        }
    }
}

void TileMap::draw(const Brush& brush) {
    brush.fill(brush.visibleArea(), data_.background);
    for (std::size_t i = 0; i < data_.layers.size(); ++i) {
        if (const auto& layer = data_.layers[i]; layer.visible) {
            drawLayer(brush.within({}, kWhite.faded(layer.opacity)), layer, reaches_[i]);
        }
    }
}

void TileMap::drawLayer(const Brush& brush, const TileMapData::Layer& layer, const Rect& reach) const {
    const Rect view = brush.visibleArea();
    const double width = data_.tileSize.width, pitch = data_.tileSize.height / 2;
    // This inverts the corner's height: with 5 rows at a pitch of 16, y 40 gives 1.5, which the
    // cast turns into row 1. The clamp keeps the cell index within the map when the view lies
    // beyond it.
    const auto rowAt = [&](double y) { return std::clamp<double>(data_.rows - 1 - y / pitch, 0, data_.rows - 1); };
    const auto columnAt = [&](double x) { return std::clamp<double>(x / width, 0, data_.columns - 1); };
    // A picture may stick out from its cell, so the view is widened by the reach: a corner below
    // the view still counts if its picture rises into it.
    const int firstRow = static_cast<int>(rowAt(view.top() - reach.y));
    const int lastRow = static_cast<int>(rowAt(view.y - reach.top()));
    const int firstColumn = static_cast<int>(columnAt(view.x - reach.right()));
    const int lastColumn = static_cast<int>(columnAt(view.right() - reach.x));

    struct Placed {
        TileMapData::Cell cell;
        Vec2 corner;
    };
    std::vector<Placed> shown;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (const auto& cell = layer.cells[row * data_.columns + column]; cell.tile != 0) {
                // In a map of 5 rows of 64 by 32 tiles, column 2 of row 1 has its corner at 160,
                // 48.
                shown.push_back({cell, {(column + (row % 2) / 2.0) * width, (data_.rows - 1 - row) * pitch}});
            }
        }
    }

    // Changing the texture costs more than a tile does. Flat tiles hide nothing of each other, so like can follow like.
    if (reach.width <= width + 2 * kSeamPixels && reach.height <= data_.tileSize.height + 2 * kSeamPixels) {
        // Layers with larger pictures skip this and keep the order from the top row down, so that
        // lower rows cover those behind them.
        std::stable_sort(shown.begin(), shown.end(),
                         [](const Placed& a, const Placed& b) { return a.cell.tile < b.cell.tile; });
    }

    for (const auto& [cell, corner] : shown) {
        const SpriteFrame* picture = pictures_.at(cell.tile);
        if (!picture->texture) {
            continue;
        }
        const Rect& area = data_.tiles.at(cell.tile).area;
        const Vec2 mirror{cell.flippedX ? -1.0 : 1.0, cell.flippedY ? -1.0 : 1.0};
        // The stamp is centred on the origin, so mirroring turns the picture about its own middle
        // and it stays in place.
        brush.within(Transform::of(corner + area.centre(), 0, mirror))
            .stamp(*picture->texture, picture->texels, Rect::centredOn({}, area.size()));
    }
}

} // namespace tolvane
