/*
 * Goals such as a tile or a named object become drags and taps on a Session here. lookAt brings a
 * tile towards the middle of the screen, pointAt taps it, and confirm answers the question and
 * waits until the walk is over; walkTo and use chain these steps. The functions at the end prepare
 * a game for saveWith.
 */
#include "support/Explorer.h"

#include "engine/scene/TouchRouter.h"
#include "engine/ui/Button.h"
#include "screens/map/MapObject.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr double kLongestDrag = 300;
constexpr double kLongestWalkSeconds = 120;

} // namespace

MapObject& Explorer::nearest(std::string_view buttonName) const {
    const Vec2 party = map().walkMap().grid().standingPoint(map().partyTile());
    MapObject* found = nullptr;
    for (MapObject* object : session_.all<MapObject>()) {
        // The distance is a straight line from where the party stands, not the length of a walk.
        // Of two objects equally near, the first one stays.
        if (object->btn().name() == buttonName &&
            (found == nullptr || (object->position() - party).length() < (found->position() - party).length())) {
            found = object;
        }
    }
    if (found == nullptr) {
        throw std::runtime_error{"the map has no " + std::string{buttonName}};
    }
    return *found;
}

Vec2 Explorer::openGround() const {
    constexpr int kReach = 2;
    constexpr double kStep = 100;
    // Tries 25 points, from 200 left to 200 right of the middle and as far up and down, and takes
    // the first where the map itself gets the touch.
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            if (const Vec2 point = kScreenCentre + Vec2{column * kStep, row * kStep};
                TouchRouter::nodeAt(map(), point) == &map()) {
                return point;
            }
        }
    }
    throw std::runtime_error{"the map is covered"};
}

Explorer& Explorer::lookAt(TileCoord tile) {
    // At least one drag, even of no length, keeps the camera from moving on between the look and the tap.
    for (Vec2 before{-1, -1}; (map().screenPointOf(tile) - before).length() > 1;) {
        // Each drag is cut to 300 along either axis, so a gap of 700 takes drags of 300, 300 and
        // 100. A last one of no length then moves nothing and ends the loop. At the map's edge the
        // tile stops moving too, which ends it short of the middle.
        before = map().screenPointOf(tile);
        const Vec2 gap = kScreenCentre - before, from = openGround();
        session_.press(from)
            .moveTo(from + Vec2{std::clamp(gap.x, -kLongestDrag, kLongestDrag),
                                std::clamp(gap.y, -kLongestDrag, kLongestDrag)})
            .release();
        // The end of a drag asks for a walk.
        if (session_.shows("okBtn")) {
            session_.tapAt({1, 1});
        }
    }
    return *this;
}

Explorer& Explorer::pointAt(TileCoord tile) {
    lookAt(tile);
    // The button of an object nearby may hide a part of the tile.
    for (const Vec2 offset : {Vec2{}, Vec2{0, -40}, Vec2{80, 0}, Vec2{-80, 0}, Vec2{0, 40}}) {
        if (const Vec2 point = map().screenPointOf(tile) + offset; TouchRouter::nodeAt(map(), point) == &map()) {
            session_.tapAt(point);
            return *this;
        }
    }
    throw std::runtime_error{"the tile is covered"};
}

Explorer& Explorer::pointAt(MapObject& object) {
    lookAt(object.TiledMapCoord(map().walkMap().grid()));
    session_.tap(object.btn());
    return *this;
}

Explorer& Explorer::confirm() {
    if (session_.shows("okBtn")) {
        session_.tap("okBtn");
    }
    // The walk may lead out of this scene and destroy it. The handle then turns false, where a
    // plain reference would dangle.
    const Handle<Node> scene{session_.scene()};
    // The walk is over when the scene is gone, no longer updates, or has lost its shieldLayer.
    session_.waitUntil([&] { return !scene || !scene->isUpdating() || scene->child("shieldLayer") == nullptr; },
                       kLongestWalkSeconds);
    return *this;
}

Explorer& Explorer::listen() {
    while (session_.shows("continuBtn")) {
        session_.tap("continuBtn");
    }
    return *this;
}

Explorer& Explorer::agree() {
    if (listen().session_.shows("fightBtn")) {
        session_.tap("fightBtn");
    }
    return *this;
}

std::function<void(Game&)> arrivingAt(const std::string& mapName, int targetIdx) {
    return [=](Game& game) { game.mapEvents().setNextMapNameAndTargetIdx(mapName, targetIdx); };
}

void inTheRain(Game& game) {
    game.data().isRainning = true;
    // One more than 24 hours of the day's rain_down: at 5 an hour that is 121, of which 120 could
    // go in a day.
    game.data().rainDew = 24 * game.clock().today().rain_down + 1;
    game.data().preRainTime = game.clock().getTime();
}

std::function<void(Game&)> atTask(int taskId, TASK_STATE state) {
    return [=](Game& game) {
        TaskProgress& chain = game.data().task.at(game.tables().GTaskData.at(taskId).groupid);
        // Tasks are completed through the game's own rules until the id is reached, which relies
        // on ids that rise along a chain. The state is set last, so that completing a task can't
        // overwrite it.
        while (chain.curTaskId < taskId) {
            game.tasks().complete(chain);
        }
        chain.curState = state;
    };
}

} // namespace tolvane
