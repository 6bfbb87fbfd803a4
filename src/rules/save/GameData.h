#pragma once

#include "rules/save/CampRecords.h"
#include "rules/save/PartyRecords.h"
#include "rules/save/WorldRecords.h"

namespace tolvane {

/// The scenes in which a game can be resumed.
enum class PlayScene { GameMapScene, GameCampsite };

/// The whole saved game. As it stands it is a new game; a key that a save lacks keeps the value given here.
struct GameData {
    static constexpr int kNoKillType = -1;

    PlayScene playInScene = PlayScene::GameMapScene;
    int reLive = 3; ///< revivals left

    int gameTime = 0;               ///< game minutes since day 1, 00:00; only the clock moves it
    std::optional<int> preRainTime; ///< when the weather was last brought up to date
    int rainDew = 50;
    bool isRainning = false;
    int zembie_tide_num = 0; ///< tides fought so far

    PlayerRecord playerData;
    bool initialData = false; ///< the warehouse has been given its starting stock
    StoreRecord backpackData{.gridNum = 6};
    WarehouseRecord WarehoursData;

    KitchenRecord kitMakeQueue;
    MakeQueueRecord workHouseQueue;
    ResidenceRecord residenceData;
    ResidenceRecord residence; ///< saved, but never read: the level in use is that of `residenceData`
    DefenseRecord defenseData;
    int idlePeople = 0, workPeople = 0, goOutPeople = 0;
    std::vector<RecoveryEntry> tiredPeople, injuredPeople;
    std::vector<ExpeditionRecord> dispatchData;

    MapEventRecord mapEvent;
    std::map<int, TaskProgress> task; ///< by chain
    int killType = kNoKillType;       ///< the zombie kind that a task is counting
    int noteKill = 0;
    bool fightIsWin = false;

    TOLVANE_FIELDS(playInScene, reLive, gameTime, preRainTime, rainDew, isRainning, zembie_tide_num, playerData,
                   initialData, backpackData, WarehoursData, kitMakeQueue, workHouseQueue, residenceData, residence,
                   defenseData, idlePeople, workPeople, goOutPeople, tiredPeople, injuredPeople, dispatchData, mapEvent,
                   task, killType, noteKill, fightIsWin)
};

/// Fills in the defaults that come from the design tables, where they are still absent: the warehouse's capacity and
/// the first map.
void G_INIT_DATE(GameData& data, const Tables& tables);

} // namespace tolvane
