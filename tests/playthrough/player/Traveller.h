#pragma once

#include "playthrough/player/Fighter.h"
#include "support/Explorer.h"

namespace tolvane {

/// Something to walk to, in the home district or in one of its interiors.
struct Place {
    std::string map;
    std::string button; ///< as `MapObject` names it; empty for just the map
    Vec2 pos;           ///< which of several
};

/// Gets the party around the home district, and through whatever happens on the way.
class Traveller {
public:
    static constexpr const char* kHome = "map_2.tmx";

    explicit Traveller(Session& session) : session_(session) {}

    /// Plays dialogues, fights, loot screens and revivals until the party is free to act or the game is over.
    void settle();

    /// Walks up to the thing and taps it. False if a fight or a defeat came between, after which plans need a new look.
    bool goTo(const Place& place);
    bool goToCamp();

    /// Lets time pass for a party that can't sleep: walks to the camp, or from there to the first room.
    void pace();

    /// Of one or more.
    [[nodiscard]] Place nearest(const std::vector<Place>& places) const;

    /// Goes there, and if it is a box, waits until that opens.
    void search(const Place& place);

    /// On the open collection screen: gathers once with the tool of this number, and takes the yield.
    void gather(int tool);

    [[nodiscard]] bool isInCamp() const;
    [[nodiscard]] bool isGameOver() const { return isGameOver_; }
    [[nodiscard]] const std::vector<FightReport>& fights() const { return fights_; }
    /// The days on which the whole party fell and was revived.
    [[nodiscard]] const std::vector<int>& revivals() const { return revivals_; }
    [[nodiscard]] int gatherings() const { return gatherings_; }

private:
    /// Deals with one thing that is in the way. False if there is none.
    bool clearNextObstacle();
    void takeLoot();
    /// Returns whether the map is still up afterwards.
    bool walkUpTo(const std::string& button, Vec2 pos);
    /// Where a place is as seen from the streets of the district: an interior is at its door.
    [[nodiscard]] Vec2 outdoors(const std::string& map, Vec2 pos) const;

    Session& session_;
    std::vector<FightReport> fights_;
    std::vector<int> revivals_;
    int gatherings_ = 0;
    bool isGameOver_ = false;
};

} // namespace tolvane
