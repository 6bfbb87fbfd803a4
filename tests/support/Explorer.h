#pragma once

#include "screens/map/GameMapScene.h"
#include "support/Session.h"

namespace tolvane {

/// Plays the map scene of a session by touch alone. What a player couldn't do throws.
class Explorer {
public:
    explicit Explorer(Session& session) : session_(session) {}

    /// Throws if another scene is running.
    [[nodiscard]] GameMapScene& map() const { return dynamic_cast<GameMapScene&>(session_.scene()); }
    /// Of the objects whose button has this name, such as "box" or "exit_map_2.tmx", the one nearest to the party.
    [[nodiscard]] MapObject& nearest(std::string_view buttonName) const;

    /// Drags the map until the tile is as near to the middle of the screen as it goes.
    Explorer& lookAt(TileCoord tile);

    /// Taps a tile, or an object, after looking at it. "okBtn" then asks, unless the party is there already.
    Explorer& pointAt(TileCoord tile);
    Explorer& pointAt(MapObject& object);

    /// Says yes if "okBtn" asks, and waits for the end of the walk or of the scene.
    Explorer& confirm();

    Explorer& walkTo(TileCoord tile) { return pointAt(tile).confirm(); }
    Explorer& use(std::string_view buttonName) { return pointAt(nearest(buttonName)).confirm(); }

    /// Taps through the open task dialogue to its last line.
    Explorer& listen();
    /// The same and then says yes, if a dialogue is open.
    Explorer& agree();

private:
    /// A point near the middle of the screen where a touch goes to the map itself.
    [[nodiscard]] Vec2 openGround() const;

    Session& session_;
};

/// For `saveWith`: the party has just travelled to this map's arrival point.
[[nodiscard]] std::function<void(Game&)> arrivingAt(const std::string& mapName, int targetIdx);
/// For `saveWith`: rain that no hour of the present day can stop.
void inTheRain(Game& game);
/// For `saveWith`: this task is the current one of its chain, and those before it in the chain are complete.
[[nodiscard]] std::function<void(Game&)> atTask(int taskId, TASK_STATE state = TASK_STATE::unAccept);

} // namespace tolvane
