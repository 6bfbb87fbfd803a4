#pragma once

#include "engine/scene/Scene.h"
#include "screens/common/Context.h"
#include "screens/map/MapFollowCtr.h"
#include "screens/map/MapUICtr.h"
#include "screens/map/MapWalker.h"
#include "screens/map/TaskUICtr.h"

namespace tolvane {

class DayNightEffect;
class TileMap;

/// The exploration map: builds the current map with all that stands on it, and says what reaching each thing does.
class GameMapScene : public Scene {
public:
    GameMapScene(Stage& stage, Context& context);

    [[nodiscard]] const WalkMap& walkMap() const { return walkMap_; }
    /// The layout over the map: the dial, the party's panels and the buttons.
    [[nodiscard]] Node& hud() const { return hud_; }
    [[nodiscard]] TileCoord partyTile() const;
    /// Where the middle of a tile is now. That may be off the screen.
    [[nodiscard]] Vec2 screenPointOf(TileCoord tile) const;

protected:
    void update(double seconds) override;

private:
    /// How the party comes to this map.
    struct Visit {
        std::string mapName;
        bool hasTravelled;
    };

    GameMapScene(Stage& stage, Context& context, const Visit& visit);
    [[nodiscard]] static Visit beginVisit(Stage& stage, Game& game);

    /// Answers whether the map is visited for the first time.
    [[nodiscard]] bool openPage(const std::string& mapName);
    [[nodiscard]] Player& initPlayer(bool hasTravelled);
    void initEvent();
    void addExit(const ExitRecord& exit);
    void initTouch();
    void checkTask();
    void initBtn();

    /// Makes a tap on the object walk the party there and then run `action`.
    void onReached(MapObject& object, MapWalker::Arrival action);
    void openTask(TaskProgress& chain);
    /// Stops the tick and the walk.
    void halt();
    /// Changes the scene behind the loading cover.
    void leaveFor(SceneName scene);

    Context& context_;
    Game& game_;
    Node& hud_;
    TileMap& tiledMap_;
    WalkMap walkMap_;
    bool isFirstVisit_;
    Player& m_Player;
    MapUICtr mapUICtr_;
    MapFollowCtr mapFollowCtr_;
    DayNightEffect& dayNightEffect_;
    MapWalker walker_;
    std::optional<TaskUICtr> taskUICtr_; ///< on a map with task givers
    double countTime_ = 0;               ///< seconds since the dial was redrawn
};

} // namespace tolvane
