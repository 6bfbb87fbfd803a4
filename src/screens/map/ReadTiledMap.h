#pragma once

#include "rules/world/MapPlan.h"

// What the layers and the object groups of a tiled map mean to the game. A group that is missing counts as empty.

namespace tolvane {

struct TileMapData;

/// Its tiles are those that can be walked on. It is never drawn.
inline constexpr std::string_view kGroundLayer = "dimian";

[[nodiscard]] WalkMap readWalkMap(const TileMapData& map);
[[nodiscard]] MapPlan readPlan(const TileMapData& map);

/// The objects of one group, each with its name read as a number, or 0 if it is none.
[[nodiscard]] std::vector<MapPlan::Object> readObjects(const TileMapData& map, std::string_view group);

} // namespace tolvane
