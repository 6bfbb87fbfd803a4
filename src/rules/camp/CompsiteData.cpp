/*
 * Keeps the campsite's head count by moving people between the idle, working and away pools and
 * the lists of the tired and injured, all held in the shared GameData. Moves out of the idle pool
 * subtract without a check, so the caller has to make sure of the number first; moves back are
 * capped by what the pool holds. Building levels sit in separate records of the save, and one
 * private switch finds the right one for reading and writing alike.
 */
#include "rules/camp/CompsiteData.h"

#include "rules/tables/Tables.h"

#include <algorithm>

namespace tolvane {

const BuildingRow& CompsiteData::rowOf(Building building) const {
    return tables_.levelsOf(building).at(level(building));
}

void CompsiteData::setLevel(Building building, int newLevel) {
    // Stored first, because rowOf below looks up the row by this very level.
    level(building) = newLevel;
    if (building == Building::warehouse) {
        StoreRecord& warehouse = data_.WarehoursData;
        warehouse.gridNum = rowOf(building).warehouse_capacity.value_or(0);
        // The min lets the list shrink but not grow: with 12 stacks, a capacity of 10 drops the
        // last two, while one of 20 leaves the 12 alone, where a plain resize would append blank
        // stacks.
        warehouse.data.resize(std::min(warehouse.data.size(), static_cast<std::size_t>(warehouse.gridNum)));
    }
}

void CompsiteData::dispatchPeople(int peopleNum) {
    data_.idlePeople -= peopleNum;
    data_.goOutPeople += peopleNum;
}

void CompsiteData::dispatchEndPeople(int peopleNum, bool is_success) {
    (is_success ? data_.tiredPeople : data_.injuredPeople)
        .push_back({.recoverTime = data_.gameTime + tables_.GTimeData.oneDaySecondNum, .num = peopleNum});
    // In an edited save the pools may hold fewer than the records say, and a negative pool would not load again.
    data_.goOutPeople -= std::min(peopleNum, data_.goOutPeople);
}

void CompsiteData::usePeople(int peopleNum) {
    data_.idlePeople -= peopleNum;
    data_.workPeople += peopleNum;
}

void CompsiteData::useEndPeople(int peopleNum) {
    // A negative count runs usePeople backwards: with 3 at work and 5 asked for, 3 become idle and
    // the working pool stops at 0.
    usePeople(-std::min(peopleNum, data_.workPeople));
}

int CompsiteData::getAllPeople() const {
    return data_.idlePeople + data_.workPeople + data_.goOutPeople + peopleIn(data_.tiredPeople) +
           peopleIn(data_.injuredPeople);
}

void CompsiteData::removeDispatchData(int missionId) {
    std::vector<ExpeditionRecord>& running = data_.dispatchData;
    const auto last = std::find_if(running.rbegin(), running.rend(),
                                   [&](const ExpeditionRecord& record) { return record.id == missionId; });
    if (last != running.rend()) {
        // A reverse iterator's base() is the element after the one it refers to, so prev steps
        // back to the match itself.
        running.erase(std::prev(last.base()));
    }
}

std::vector<const DespatchRow*> CompsiteData::getSelectDispatchData() const {
    std::vector<const DespatchRow*> offered;
    for (const DespatchRow& mission : tables_.GDespatchData) {
        const auto isMet = [this](const BuildingNeed& need) { return level(need.building) >= need.level; };
        const auto isOnIt = [&](const ExpeditionRecord& record) { return record.id == mission.id; };
        // A mission without building needs passes, since all_of is true for an empty list.
        if (std::all_of(mission.building_lv.begin(), mission.building_lv.end(), isMet) &&
            std::none_of(data_.dispatchData.begin(), data_.dispatchData.end(), isOnIt)) {
            offered.push_back(&mission);
        }
    }
    return offered;
}

void CompsiteData::zombieTideFailDeal() {
    DefenseRecord& post = data_.defenseData;
    // Comes before peopleValue is cleared, as that number says how many to free.
    useEndPeople(post.peopleValue);
    post.peopleValue = 0;
    post.weaponValue = 0;
    for (const Building building : {Building::defense, Building::warehouse, Building::kitchen, Building::workshop}) {
        // Level 3 becomes 2, but 1 stays 1. Going through setLevel also cuts the warehouse to its
        // lower capacity.
        setLevel(building, std::max(1, level(building) - 1));
    }
}

// A const method can return a writable level because data_ is a reference, and const doesn't
// extend to what it refers to.
int& CompsiteData::level(Building building) const {
    switch (building) {
    case Building::kitchen:
        return data_.kitMakeQueue.level;
    case Building::workshop:
        return data_.workHouseQueue.level;
    case Building::residence:
        return data_.residenceData.level;
    case Building::defense:
        return data_.defenseData.level;
    case Building::warehouse:
        return data_.WarehoursData.level;
    case Building::carport:
        break;
    }
    throw std::invalid_argument("the carport has no level");
}

int peopleIn(const std::vector<RecoveryEntry>& entries) {
    int people = 0;
    for (const RecoveryEntry& entry : entries) {
        people += entry.num;
    }
    return people;
}

} // namespace tolvane
