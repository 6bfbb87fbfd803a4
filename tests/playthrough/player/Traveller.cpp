/*
 * Moves the party by taps and clears what gets in its way. A walk is made of legs between camp,
 * streets and interiors, and after each leg that doesn't complete it, settle deals with obstacles
 * one by one until the party can act or the game is over. Fights and revivals are logged as they
 * are dealt with, and goTo watches the length of those logs to learn that its walk was upset.
 */
#include "playthrough/player/Traveller.h"

#include "engine/ui/Button.h"
#include "playthrough/player/Gestures.h"
#include "rules/world/Gathering.h"
#include "screens/campsite/GameCampsite.h"
#include "screens/combat/MainScene.h"
#include "screens/common/GameOver.h"
#include "screens/common/ReliveLayer.h"
#include "screens/inventory/PickUpLayer.h"
#include "screens/map/MapObject.h"
#include "screens/tasks/TaskLayer.h"

namespace tolvane {
namespace {

constexpr double kGlanceSeconds = 0.2;
// Limits obstacles cleared as well as mere waits. Waits alone reach it after about 40 seconds, at
// 0.2 each.
constexpr int kMostGlances = 200;

} // namespace

void Traveller::settle() {
    // A scene that has been asked for comes with the next frame.
    for (int glances = 0; session_.step(2), !isGameOver_ && clearNextObstacle(); ++glances) {
        if (glances > kMostGlances) {
            throw std::runtime_error{"the game takes no more input"};
        }
    }
}

// Layers are looked for before the scene is judged. The party is free once the scene is updating
// and is the camp or the map; anything else, such as a battle that is over but still on show, is
// waited out.
bool Traveller::clearNextObstacle() {
    const auto* battle = dynamic_cast<MainScene*>(&session_.scene());
    if (session_.shows<GameOver>()) {
        // Still returns true, but settle reads the flag before it would look again, and stops.
        isGameOver_ = true;
    } else if (session_.shows<ReliveLayer>()) {
        revivals_.push_back(session_.game().clock().getCurTime().day);
        session_.tap("relive");
    } else if (session_.shows<PickUpLayer>()) {
        takeLoot();
    } else if (session_.shows<TaskLayer>()) {
        Explorer{session_}.listen();
        session_.tap("fightBtn");
    } else if (battle != nullptr && !battle->isOver()) {
        fights_.push_back(Fighter{session_}.fight());
    } else if (session_.scene().isUpdating() && (isInCamp() || session_.shows<GameMapScene>())) {
        return false;
    } else {
        session_.wait(kGlanceSeconds);
    }
    return true;
}

void Traveller::takeLoot() {
    session_.tap("getAllBtn").tap("leaveBtn");
}

bool Traveller::goTo(const Place& place) {
    // Both logs only grow, so a changed sum means that something happened on the way.
    const auto upsets = [this] { return fights_.size() + revivals_.size(); };
    for (const std::size_t before = upsets(); upsets() == before && !isGameOver_; settle()) {
        const std::string here = session_.game().mapEvents().curMapName();
        if (isInCamp()) {
            if (place.button == "campsite") {
                return true;
            }
            session_.tap("outBtn").tap("go");
        } else if (here != place.map) {
            // Interiors are reached by way of the streets: from one room to a box in another, the
            // legs are out to kHome, in at the other door, then up to the box.
            walkUpTo("exit_" + (here == kHome ? place.map : kHome), {});
        } else if (place.button.empty() || walkUpTo(place.button, place.pos)) {
            return true;
        }
    }
    return false;
}

bool Traveller::goToCamp() {
    return goTo({kHome, "campsite"});
}

void Traveller::pace() {
    isInCamp() ? goTo({session_.game().tables().GInitialData.map}) : goToCamp();
}

bool Traveller::walkUpTo(const std::string& button, Vec2 pos) {
    std::vector<MapObject*> objects = session_.all<MapObject>();
    std::erase_if(objects, [&](const MapObject* object) { return object->btn().name() != button; });
    if (objects.empty()) {
        throw std::runtime_error{"the map has no " + button};
    }
    // Several objects can share a name, as boxes do, so the one nearest to the recorded position
    // is meant.
    MapObject* meant = *std::min_element(objects.begin(), objects.end(), [&](const Node* one, const Node* other) {
        return (one->position() - pos).length() < (other->position() - pos).length();
    });
    // Taken before the tap, which may bring another scene. If the map is gone or paused
    // afterwards, goTo settles and looks again where the party is; entering the campsite is
    // completed that way.
    const Handle<Node> map{session_.scene()};
    Explorer{session_}.pointAt(*meant).confirm();
    session_.step(2);
    return map && map->isUpdating();
}

Place Traveller::nearest(const std::vector<Place>& places) const {
    const std::string& here = session_.game().mapEvents().curMapName();
    const Vec2 party = session_.game().party().getPlayerPos().value();
    // Whatever is on this map comes before anything behind a door that is as near.
    const auto distance = [&](const Place& place) {
        if (place.map == here) {
            // Inside a room everything on the same map is at distance 0, and the first one listed
            // wins.
            return here == kHome ? (place.pos - party).length() : 0.0;
        }
        // With a box in the street and a door both 40 away, the door counts as 41 and the box is
        // chosen.
        return (outdoors(place.map, place.pos) - outdoors(here, party)).length() + 1;
    };
    return *std::min_element(places.begin(), places.end(),
                             [&](const Place& one, const Place& other) { return distance(one) < distance(other); });
}

Vec2 Traveller::outdoors(const std::string& map, Vec2 pos) const {
    const auto& pages = session_.data().mapEvent.pages;
    if (const auto home = pages.find(kHome); home != pages.end()) {
        for (const ExitRecord& door : home->second.chuanshong) {
            if (door.mapName == map) {
                return {door.x, door.y};
            }
        }
    }
    // A map that no street door leads to keeps the position it was given.
    return pos;
}

void Traveller::search(const Place& place) {
    // A place without a button was only to be entered, so there is no bar to wait for.
    if (goTo(place) && !place.button.empty()) {
        waitForBar(session_);
    }
}

void Traveller::gather(int tool) {
    ++gatherings_;
    if (tool != kBareHands) {
        session_.tap("tool" + std::to_string(tool));
    }
    session_.tap("collect");
    waitForBar(session_);
    // The loot screen may not come up, so it is cleared only if it is there.
    if (session_.canTap("getAllBtn")) {
        takeLoot();
    }
}

bool Traveller::isInCamp() const {
    return dynamic_cast<GameCampsite*>(&session_.scene()) != nullptr;
}

} // namespace tolvane
