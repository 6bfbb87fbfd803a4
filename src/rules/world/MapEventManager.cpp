/*
 * Keeps the current page, the pending journey and the next fight. mapIsExist selects the page that
 * the record methods work on, and start drops the page and the fight, whose pointers lead into the
 * previous game's records.
 */
#include "rules/world/MapEventManager.h"

#include "rules/save/GameDataStorage.h"
#include "rules/tables/Attributes.h"

#include <utility>

namespace tolvane {

void MapEventManager::start() {
    curPageData_ = nullptr;
    fightZombieData_.reset();
    foughtZombie_ = nullptr;
}

MapEventManager::MapToShow MapEventManager::getMapName() {
    MapEventRecord& maps = data_.mapEvent;
    // Compared before the assignment, so a second call without a new request reports no change.
    const bool changed = maps.curMapName != maps.nextMapName;
    maps.curMapName = maps.nextMapName;
    return {maps.curMapName, changed};
}

void MapEventManager::setNextMapNameAndTargetIdx(std::string mapName, int targetIdx) {
    data_.mapEvent.nextMapName = std::move(mapName);
    data_.mapEvent.mapIdx = targetIdx;
}

bool MapEventManager::mapIsExist(const std::string& mapName) {
    const auto [entry, isNew] = data_.mapEvent.pages.try_emplace(mapName, MapPage{mapName});
    curPageData_ = &entry->second;
    return !isNew;
}

void MapEventManager::removeTreasure(const TreasureRecord& record) {
    // Afterwards `record` may refer to a destroyed list element, so it must not be read again.
    const auto isIt = [target = &record](const TreasureRecord& box) { return &box == target; };
    if (curPageData_ && getTreasuresData().remove_if(isIt) > 0) {
        storage_.saveData(data_);
    }
}

void MapEventManager::setFightZombieData(const ZombieRecord& record) {
    fightZombieData_ = FightRecord{record.id};
    foughtZombie_ = &record;
}

void MapEventManager::setFightZombieData(FightRecord record) {
    fightZombieData_ = record;
    foughtZombie_ = nullptr;
}

void MapEventManager::removeFightZombie() {
    // The pointer is cleared whatever the outcome. For a task's battle or a tide it is null and
    // matches nothing; a group that isn't visible stays on the page.
    const auto isBeaten = [this, fought = std::exchange(foughtZombie_, nullptr)](const ZombieRecord& zombie) {
        return &zombie == fought && G_GET_ATTR(tables_, zombie, &EnemyGroupRow::stray_typ) == StrayType::visible;
    };
    if (curPageData_ && getZombieData().remove_if(isBeaten) > 0) {
        storage_.saveData(data_);
    }
}

MapPage& MapEventManager::page() {
    if (!curPageData_) {
        throw std::logic_error("no map has been entered");
    }
    return *curPageData_;
}

} // namespace tolvane
