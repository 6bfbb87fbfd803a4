/*
 * Slides the tiled map beneath a fixed screen so that the token stays near the middle. Update
 * closes part of the gap on each call, while drag shifts the map directly and suspends following
 * until resume. Both pass through clamped, whose limits depend on the map's current scale.
 */
#include "screens/map/MapFollowCtr.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr double kMaxPixelsPerSecond = 4500;
constexpr double kLagSeconds = 0.2;
constexpr double kSlackMapPixels = 20;
constexpr double kBottomMarginMapPixels = 120;

} // namespace

MapFollowCtr::MapFollowCtr(Node& tiledMap, const Node& token, StaggeredGrid grid)
    : cameraIns_(tiledMap), playerIns_(token), grid_(grid), mapPos_(clamped(target())) {
    cameraIns_.setPosition(mapPos_);
}

void MapFollowCtr::Update(double seconds) {
    const Vec2 gap = target() - cameraIns_.position();
    const double distance = gap.length();
    // The slack is in map pixels, so at scale 0.5 the map rests within 10 screen pixels. Returning
    // here also keeps a zero distance out of the division below.
    if (mapMoveFlag_ || distance <= kSlackMapPixels * cameraIns_.scale().x) {
        return;
    }
    // Speed falls with the distance, which eases the stop: 450 pixels give 2250 per second, and
    // the cap takes over beyond 900.
    const double speed = std::min(distance / kLagSeconds, kMaxPixelsPerSecond);
    // Starts from mapPos_, not from the node's position, so the first step after a drag drops the
    // dragged offset.
    mapPos_ = clamped(mapPos_ + gap * (speed / distance * seconds));
    cameraIns_.setPosition(mapPos_);
}

void MapFollowCtr::drag(Vec2 distance) {
    mapMoveFlag_ = true;
    cameraIns_.setPosition(clamped(cameraIns_.position() + distance));
}

Vec2 MapFollowCtr::target() const {
    return kScreenCentre - playerIns_.position() * cameraIns_.scale().x;
}

Vec2 MapFollowCtr::clamped(Vec2 position) const {
    // The outermost half tiles are jagged, so they stay off the screen.
    const double scale = cameraIns_.scale().x;
    const Vec2 highest{-grid_.GMapTileSize.width / 2 * scale, -kBottomMarginMapPixels / scale};
    const Vec2 lowest{kScreenSize.width - grid_.GMapSize.width * grid_.GMapTileSize.width * scale,
                      kScreenSize.height - grid_.GMapSize.height * grid_.GMapTileSize.height / 2 * scale};
    // The lower limit is applied last, so it wins if the map is too small for both to hold.
    return {std::max(std::min(position.x, highest.x), lowest.x), std::max(std::min(position.y, highest.y), lowest.y)};
}

} // namespace tolvane
