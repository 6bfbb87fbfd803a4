/*
 * Recognises interiors by the number after the first underscore: "map_1001.tmx" gives 1001, which
 * is at least 1000.
 */
#include "rules/world/MapNames.h"

#include <charconv>

namespace tolvane {

bool isInRoom(std::string_view mapName) {
    constexpr int kFirstRoomNumber = 1000;
    const std::string_view digits = mapName.substr(mapName.find('_') + 1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number >= kFirstRoomNumber;
}

} // namespace tolvane
