#pragma once

#include "rules/world/Exploration.h"
#include "rules/world/WalkMap.h"

namespace tolvane {

class MapFollowCtr;
class MapObject;
class Node;
class PathOutline;
class Player;
struct Context;

/// Takes a walk from the player's wish to its end: finds the way, outlines it, asks, and moves the token step by step.
class MapWalker {
public:
    using Arrival = std::function<void()>;

    /// The token stands in the tiled map, and that in the scene, whose HUD is `hud`. `onEncounter` is called when a
    /// step meets zombies.
    MapWalker(Context& context, const WalkMap& map, Player& token, MapFollowCtr& camera, Node& hud,
              std::function<void()> onEncounter);

    /// Offers a walk to the tile under a point of the screen, if there is a way.
    void moveToPoint(Vec2 point);
    /// Offers a walk to the object, unless the party stands beside it already. Calls `action` once it does.
    void eventMove(MapObject& object, Arrival action);

private:
    /// Outlines the path, and returns what is to be done with the player's answer.
    [[nodiscard]] std::function<void(bool)> propose(Path path, Arrival action);
    void walk();
    void arriveAt(std::size_t position);

    Context& context_;
    const WalkMap& map_;
    Player& token_;
    Node& tiledMap_;
    Node& scene_;
    MapFollowCtr& camera_;
    Node& hud_;
    PathOutline& drawNode_;
    Exploration exploration_;
    std::function<void()> onEncounter_;

    // The walk that is proposed or under way.
    Path path_;
    Arrival action_;
};

} // namespace tolvane
