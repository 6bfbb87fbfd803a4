#pragma once

#include <string_view>

// What a map's file name, such as "map_1001.tmx", says about it.

namespace tolvane {

/// Whether the map is an interior: there a step takes less time, and no rain falls.
[[nodiscard]] bool isInRoom(std::string_view mapName);

/// An exit into or out of an interior is a door. Any other is a road.
[[nodiscard]] inline bool isDoor(std::string_view fromMap, std::string_view toMap) {
    return isInRoom(fromMap) || isInRoom(toMap);
}

} // namespace tolvane
