/*
 * Builds an exit from its record, either as an animated entrance or as a signpost with moving
 * arrows whose placement comes from a table indexed by direction.
 */
#include "screens/map/Teleporter.h"

#include "engine/ui/Button.h"

#include <array>

namespace tolvane {
namespace {

struct RoadLook {
    Vec2 signpost;
    Vec2 arrows;
    bool isMirrored = false;
    double arrowDegrees = 0;
};

/// By direction, from 1.
constexpr std::array<RoadLook, 4> kRoadLooks{{
    {{-30, 30}, {-50, -20}, false, 0},
    {{20, 30}, {-35, 30}, true, 180},
    {{-30, 30}, {-10, 0}, false, 180},
    {{30, 30}, {70, -30}, true, 0},
}};

} // namespace

Teleporter::Teleporter(Stage& stage, const ExitRecord& exit, bool isDoor)
    : MapObject(stage, "exit_" + exit.mapName, isDoor ? kEntranceFrame : "road_card.png", kEnterLook) {
    setPosition({exit.x, exit.y});
    if (isDoor) {
        // With "1.png" added, this prefix names the same picture as kEntranceFrame.
        showAsEntrance("map_jinmen000");
    } else {
        showAsRoad(exit.direction);
    }
}

void Teleporter::showAsRoad(int direction) {
    // Directions 1 to 4 use entries 0 to 3. Another number, such as 0 or 5, would index outside
    // the table, so it gets a plain look with no offsets, mirroring or rotation.
    const RoadLook look =
        direction >= 1 && direction <= std::ssize(kRoadLooks) ? kRoadLooks[direction - 1] : RoadLook{};
    btn().setFlipped(look.isMirrored).setPosition(look.signpost);
    addLoop("#chuansongmen1.png", "map_jiantou", 3)
        .setFlipped(look.isMirrored)
        .setRotation(look.arrowDegrees)
        .setPosition(look.arrows);
}

} // namespace tolvane
