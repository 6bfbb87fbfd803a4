#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TileMapData.h"
#include "engine/scene/Node.h"

namespace tolvane {

/// Shows a staggered map, under all of this node's children. Only what is on the screen is drawn.
/// The origin is the map's lower left corner.
class TileMap : public Node {
public:
    TileMap(Stage& stage, const std::string& file);

    [[nodiscard]] const TileMapData& data() const { return data_; }

    void hideLayer(std::string_view name);

protected:
    void draw(const Brush& brush) override;

private:
    void drawLayer(const Brush& brush, const TileMapData::Layer& layer, const Rect& reach) const;

    TileMapData data_;
    /// Of the tiles that the visible layers use.
    std::map<unsigned, const SpriteFrame*> pictures_;
    /// For each layer, the area around a cell's corner that its largest pictures cover.
    std::vector<Rect> reaches_;
};

} // namespace tolvane
