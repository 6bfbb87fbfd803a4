#pragma once

#include "rules/save/GameData.h"
#include "rules/tables/CampRows.h"

namespace tolvane {

/// The campsite's people, its running expeditions and its defence post. It works directly on `GameData` and never
/// saves. Whoever moves people has made sure that there are enough of them.
class CompsiteData {
public:
    CompsiteData(const Tables& tables, GameData& data) : tables_(tables), data_(data) {}

    [[nodiscard]] ResidenceRecord& getResidenceData() { return data_.residenceData; }
    [[nodiscard]] DefenseRecord& getDefenseData() { return data_.defenseData; }

    /// The level of any building but the carport, which has none, and the row of that level.
    [[nodiscard]] int levelOf(Building building) const { return level(building); }
    [[nodiscard]] const BuildingRow& rowOf(Building building) const;
    /// Also gives the warehouse the capacity of its new level; the stacks that no longer fit are lost, last first.
    void setLevel(Building building, int newLevel);

    /// Idle people leave on an expedition.
    void dispatchPeople(int peopleNum);
    /// They come back tired or, from a failure, injured, and are idle again a day later.
    void dispatchEndPeople(int peopleNum, bool is_success);
    /// Idle people go to work, and come back from it.
    void usePeople(int peopleNum);
    void useEndPeople(int peopleNum);
    [[nodiscard]] int getAllPeople() const;

    void storageDispatchDate(ExpeditionRecord record) { data_.dispatchData.push_back(std::move(record)); }
    [[nodiscard]] const std::vector<ExpeditionRecord>& getDispatchData() const { return data_.dispatchData; }
    /// Removes the last expedition on this mission, if there is one.
    void removeDispatchData(int missionId);
    /// The missions that the buildings allow and that nobody is out on, by ascending id.
    [[nodiscard]] std::vector<const DespatchRow*> getSelectDispatchData() const;

    /// After a lost tide: the post is emptied, its defenders are idle again, and all but the residence lose a level.
    void zombieTideFailDeal();

private:
    [[nodiscard]] int& level(Building building) const;

    const Tables& tables_;
    GameData& data_;
};

/// How many people a list of the tired or the injured holds.
[[nodiscard]] int peopleIn(const std::vector<RecoveryEntry>& entries);

} // namespace tolvane
