/*
 * Builds one visit to a map and ties the things on it to what happens when the party reaches them.
 * The public constructor delegates, so that beginVisit has loaded the sheets and chosen the map
 * before the members are made. The init methods then place objects from the event page and the
 * tile map, and hang a walk with an action on their buttons. From there update runs the visit,
 * until halt stops it for a fight, another scene, the screen of an exit or a defeat.
 */
#include "screens/map/GameMapScene.h"

#include "engine/graphics/Resources.h"
#include "engine/graphics/TileMap.h"
#include "rules/Game.h"
#include "rules/world/MapNames.h"
#include "screens/common/LoadingScene.h"
#include "screens/common/ReliveLayer.h"
#include "screens/common/SystemLayer.h"
#include "screens/common/ZOrder.h"
#include "screens/crafting/MakeLayer.h"
#include "screens/inventory/Backpack.h"
#include "screens/inventory/CollectLayer.h"
#include "screens/map/Campsite.h"
#include "screens/map/Collect.h"
#include "screens/map/DayNightEffect.h"
#include "screens/map/MapInfo.h"
#include "screens/map/Player.h"
#include "screens/map/ReadTiledMap.h"
#include "screens/map/Teleporter.h"
#include "screens/map/TreasureBox.h"
#include "screens/map/Zombie.h"
#include "screens/tasks/TaskLayer.h"
#include "screens/tasks/TaskList.h"

namespace tolvane {
namespace {

constexpr double GMapScale = 1.5;
constexpr double kDialSeconds = 0.8;
/// Raises a giver's marker, and a box on the first visit, above the middle of its tile.
constexpr Vec2 kIconLift{0, 8};

TileMap& initMap(Node& scene, const std::string& mapName) {
    auto& tiledMap = scene.add<TileMap>("map/" + mapName);
    tiledMap.setScale(GMapScale);
    tiledMap.hideLayer(kGroundLayer);
    return tiledMap;
}

} // namespace

GameMapScene::GameMapScene(Stage& stage, Context& context)
    : GameMapScene(stage, context, beginVisit(stage, context.game)) {}

GameMapScene::Visit GameMapScene::beginVisit(Stage& stage, Game& game) {
    game.data().playInScene = PlayScene::GameMapScene;
    game.clock().setZombieTideCheck(true);
    for (const char* sheet :
         {"frames/mapFrames1", "equip_icon", "equip_icon1", "common", "task", "backpack", "frames/frames3"}) {
        // Loading cannot wait for the constructor's body, because openPage asks the resources for
        // frame heights while the members are being initialised.
        stage.resources().loadSheet(sheet);
    }
    auto [name, changed] = game.mapEvents().getMapName();
    return {std::move(name), changed};
}

// The members are initialised in the order the header declares them, and later ones use earlier
// ones: walkMap_ reads tiledMap_, openPage needs both, m_Player needs walkMap_, and walker_ takes
// the player, the follower and the HUD. Moving a declaration can make one of them use a member
// that does not exist yet.
GameMapScene::GameMapScene(Stage& stage, Context& context, const Visit& visit)
    : Scene(stage),
      context_(context),
      game_(context.game),
      hud_(addAt<Layout>(GAMEMAP_UI_Z, "csd/GameMap.csb")),
      tiledMap_(initMap(*this, visit.mapName)),
      walkMap_(readWalkMap(tiledMap_.data())),
      isFirstVisit_(openPage(visit.mapName)),
      m_Player(initPlayer(visit.hasTravelled)),
      mapUICtr_(game_, hud_),
      mapFollowCtr_(tiledMap_, m_Player, walkMap_.grid()),
      dayNightEffect_(add<DayNightEffect>(game_.clock(), m_Player)),
      walker_(context, walkMap_, m_Player, mapFollowCtr_, hud_, [this] { leaveFor(SceneName::MainScene); }) {
    initEvent();
    initTouch();
    checkTask();
    context_.sounds.playBGM("mapBg");
    setUpdating(true);
    initBtn();
    // The tick refreshes only the dial, so the party's panels are asked for here.
    game_.ui().dispatchMessage(receivers::MapUICtr, func::updateRolePanel{});
}

TileCoord GameMapScene::partyTile() const {
    return m_Player.TiledMapCoord();
}

Vec2 GameMapScene::screenPointOf(TileCoord tile) const {
    // The grid answers in the tile map's own coordinates; toScreen takes in its scale and scroll,
    // so the result is outdated once the map moves.
    return tiledMap_.toScreen(walkMap_.grid().getPositionForStaggeredAt(tile));
}

void GameMapScene::update(double seconds) {
    mapFollowCtr_.Update(seconds);
    game_.party().setPlayerPos(m_Player.position());
    countTime_ += seconds;
    if (countTime_ > kDialSeconds) {
        // The surplus is dropped, not carried over: with ticks of 0.5 seconds the dial is
        // refreshed every 1.0 seconds.
        countTime_ = 0;
        game_.ui().dispatchMessage(receivers::MapUICtr, func::updatMapTime{});
    }
    // Comes after the follower has moved the map, because the light is placed by the token's point
    // on the screen and would otherwise trail by a tick.
    dayNightEffect_.Update(seconds);

    if (game_.party().isPartyDown()) {
        // Without this the next tick would find the party still down and open a second defeat
        // screen.
        halt();
        showDefeatScreen(*this, context_);
    }
}

// Fills the event page only if the map has none yet. On a return the existing records stay as they
// are, since filling again would discard what happened to them.
bool GameMapScene::openPage(const std::string& mapName) {
    if (game_.mapEvents().mapIsExist(mapName)) {
        return false;
    }
    fillPage(game_, walkMap_.grid(), readPlan(tiledMap_.data()),
             [this](const std::string& frame) { return stage().resources().frame(frame).size.height; });
    return true;
}

Player& GameMapScene::initPlayer(bool hasTravelled) {
    auto& player = tiledMap_.addAt<Player>(GAMEMAP_PLAYER_Z, walkMap_.grid());
    player.setPosition(entryPoint(game_, walkMap_, hasTravelled));
    // Stored at once, so that nothing reads a position from the previous map before the first
    // tick.
    game_.party().setPlayerPos(player.position());
    return player;
}

void GameMapScene::initEvent() {
    const StaggeredGrid& grid = walkMap_.grid();
    MapEventManager& page = game_.mapEvents();

    // The actions set in these loops keep references to the records and run much later, so the
    // records must stay in place for as long as the scene lasts.
    for (const ZombieRecord& record : page.getZombieData()) {
        const EnemyGroupRow& group = game_.tables().GEnemy_groupData.at(record.id);
        if (group.stray_typ != StrayType::visible) {
            // Such a group gets no object and cannot be tapped, but its record remains in the
            // page.
            continue;
        }
        auto& zombie = tiledMap_.addAt<Zombie>(GAMEMAP_ENVET_ICON_Z, group, grid.GMapTileSize.height);
        zombie.setPosition(record.pos);
        onReached(zombie, [this, &record] {
            halt();
            // changeScene is given only a scene's name, so the record to fight has to be left with
            // mapEvents beforehand.
            game_.mapEvents().setFightZombieData(record);
            context_.changeScene(SceneName::MainScene);
        });
    }

    for (TreasureRecord& record : page.getTreasuresData()) {
        auto& box = tiledMap_.addAt<TreasureBox>(GAMEMAP_ENVET_ICON_Z, context_, record);
        box.setPosition(isFirstVisit_ ? record.pos + kIconLift : record.pos);
        onReached(box, [&box] { box.open(); });
    }

    for (CollectRecord& record : page.getCollectEventData()) {
        const CollectionRow& kind = game_.tables().GCollectionData.at(record.id);
        auto& point = tiledMap_.addAt<Collect>(GAMEMAP_ENVET_ICON_Z, kind, context_.sounds);
        point.setPosition(record.pos);
        // There is no halt here: the dial, the darkness and the check for defeat go on while the
        // layer is open.
        onReached(point, [this, &record] { addAt<CollectLayer>(GAMEMAP_CAIJI_Z, context_, record); });
    }

    for (const ExitRecord& exit : page.getChuanshongData()) {
        addExit(exit);
    }

    for (const auto& object : readObjects(tiledMap_.data(), "jidi")) {
        auto& entrance = tiledMap_.addAt<Campsite>(GAMEMAP_ENVET_ICON_Z);
        entrance.setPosition(grid.getPositionForStaggeredAt(object.tile));
        onReached(entrance, [this] {
            halt();
            context_.changeScene(SceneName::GameCampsite);
        });
    }
}

// A door leaves for the next map as soon as it is reached. Other exits stop the map and open
// MapInfo, which gets a callback to resume.
void GameMapScene::addExit(const ExitRecord& exit) {
    const bool leadsThroughDoor = isDoor(game_.mapEvents().curMapName(), exit.mapName);
    auto& teleporter = tiledMap_.addAt<Teleporter>(GAMEMAP_ChUANG_SONG_Z, exit, leadsThroughDoor);
    if (leadsThroughDoor) {
        onReached(teleporter, [this, &exit] {
            // The next scene asks mapEvents for its map in beginVisit, so the target must be set
            // before leaving.
            game_.mapEvents().setNextMapNameAndTargetIdx(exit.mapName, exit.targetIdx);
            leaveFor(SceneName::GameMapScene);
        });
    } else {
        onReached(teleporter, [this, &exit] {
            halt();
            // The callback restarts only the tick. The walk that halt ended is not taken up again.
            addAt<MapInfo>(kScreenZ, context_, exit, [this] { setUpdating(true); });
        });
    }
}

void GameMapScene::initTouch() {
    onTouch([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::moved) {
            mapFollowCtr_.drag(touch.delta());
        } else if (touch.phase == Touch::Phase::ended) {
            walker_.moveToPoint(touch.position);
        }
    });
}

void GameMapScene::checkTask() {
    std::vector<TaskUICtr::Spot> spots;
    for (const auto& [npcId, tile] : readObjects(tiledMap_.data(), "renwu")) {
        spots.push_back({walkMap_.grid().getPositionForStaggeredAt(tile) + kIconLift, npcId});
    }
    if (!spots.empty()) {
        // A tap on a marker first walks the party there; the chain is held by reference until the
        // arrival opens it. On a map without givers taskUICtr_ stays empty.
        taskUICtr_.emplace(game_, tiledMap_, std::move(spots), [this](MapObject& marker, TaskProgress& chain) {
            walker_.eventMove(marker, [this, &chain] { openTask(chain); });
        });
    }

    // A chain told on this map opens on arrival, without a tap or a walk; a null result means
    // there is none.
    if (TaskProgress* chain = game_.tasks().findTaskToldOn(game_.mapEvents().curMapName())) {
        openTask(*chain);
    }
}

// None of these buttons calls halt, so opening a layer from here does not by itself stop the tick
// or a walk.
void GameMapScene::initBtn() {
    onClick(hud_.find("backpackBtn"), context_.sounds, [this] { addAt<Backpack>(GAMEMAP_BACKPACK_Z, context_); });
    onClick(hud_.find("makeBtn"), context_.sounds, [this] { addAt<MakeLayer>(kTopZ, context_, MakeType::map); });
    onClick(hud_.find("system"), context_.sounds, [this] { addAt<SystemLayer>(kScreenZ, context_); });
    Node& taskBtn = hud_.find("taskBtn");
    taskBtn.onTap([this, &taskBtn] { addAt<TaskList>(kTopZ, context_, taskBtn.screenRect().centre()); });
}

// The handler keeps the action and passes it on at each tap instead of moving it out, so the same
// object can be tapped again.
void GameMapScene::onReached(MapObject& object, MapWalker::Arrival action) {
    object.btn().onTap([this, &object, action = std::move(action)] { walker_.eventMove(object, action); });
}

void GameMapScene::openTask(TaskProgress& chain) {
    addAt<TaskLayer>(GAMEMAP_TASK_ICON_Z, context_, chain);
}

// Both calls are needed: update only reads the player's position, so stopping the tick alone would
// leave the walk running.
void GameMapScene::halt() {
    setUpdating(false);
    m_Player.stopActions();
}

// Halting first keeps a tick or an arrival from starting something else while the cover is up; the
// scene changes only when TempLoading runs the callback.
void GameMapScene::leaveFor(SceneName scene) {
    halt();
    TempLoading(*this, [this, scene] { context_.changeScene(scene); });
}

} // namespace tolvane
