#pragma once

#include "rules/save/GameData.h"

namespace tolvane {

class GameDataStorage;

/// Whom the next fight is against. The fields of the group are read through `G_GET_ATTR`.
struct FightRecord {
    int id = 0; ///< the enemy group
    bool isZombieTide = false;
};

/// Remembers what the party has changed on each map, which map it is on and is going to, and whom it is to fight.
class MapEventManager {
public:
    struct MapToShow {
        std::string name;
        bool changed = false; ///< the party has just travelled here
    };

    MapEventManager(const Tables& tables, GameData& data, GameDataStorage& storage)
        : tables_(tables), data_(data), storage_(storage) {}

    /// Takes up the game that `GameData` now holds: there is no current page and no fight yet.
    void start();

    /// The file name of the map that the party is on.
    [[nodiscard]] const std::string& curMapName() const { return data_.mapEvent.curMapName; }
    /// Carries out a pending travel request. Only the map scene may call this, when it is built.
    MapToShow getMapName();
    [[nodiscard]] std::optional<int> getMapTargetIdx() const { return data_.mapEvent.mapIdx; }
    void setNextMapNameAndTargetIdx(std::string mapName, int targetIdx);

    /// Makes this map's page the current one. On a first visit the page is new and empty, and the answer is false.
    bool mapIsExist(const std::string& mapName);

    // The current page. A stored zombie, box or collection record stays where it is until it is itself removed.
    ZombieRecord& addZombie(ZombieRecord record) { return page().zombie.data.emplace_back(record); }
    TreasureRecord& addTreasure(TreasureRecord record) { return page().treasure.data.emplace_back(std::move(record)); }
    CollectRecord& addCollectEvent(CollectRecord record) { return page().collectEvent.emplace_back(record); }
    void addChuanshongData(std::vector<ExitRecord> exits) { page().chuanshong = std::move(exits); }
    void addJieshouData(std::vector<ArrivalRecord> arrivals) { page().jieshou = std::move(arrivals); }
    [[nodiscard]] std::list<ZombieRecord>& getZombieData() { return page().zombie.data; }
    [[nodiscard]] std::list<TreasureRecord>& getTreasuresData() { return page().treasure.data; }
    [[nodiscard]] std::list<CollectRecord>& getCollectEventData() { return page().collectEvent; }
    [[nodiscard]] std::vector<ExitRecord>& getChuanshongData() { return page().chuanshong; }
    [[nodiscard]] std::vector<ArrivalRecord>& getJieshouData() { return page().jieshou; }

    /// Removes this very record, not an equal one, and saves.
    void removeTreasure(const TreasureRecord& record);

    /// For a group or a zone of the current page: pass the stored record itself, so that a win can remove it.
    void setFightZombieData(const ZombieRecord& record);
    /// For a task's battle or a tide.
    void setFightZombieData(FightRecord record);
    [[nodiscard]] const std::optional<FightRecord>& getFightZombieData() const { return fightZombieData_; }
    /// After a win: if the fight was against a visible group of the current page, removes that and saves.
    void removeFightZombie();

private:
    [[nodiscard]] MapPage& page();

    const Tables& tables_;
    GameData& data_;
    GameDataStorage& storage_;
    MapPage* curPageData_ = nullptr;
    std::optional<FightRecord> fightZombieData_;
    const ZombieRecord* foughtZombie_ = nullptr; ///< only ever compared
};

} // namespace tolvane
