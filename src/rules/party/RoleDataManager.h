#pragma once

#include "rules/camp/CompsiteData.h"
#include "rules/party/BackpackData.h"
#include "rules/party/RoleData.h"
#include "rules/party/WarehoursData.h"

#include <array>

namespace tolvane {

/// Holds all that is the player's: the party of three, the pack, the warehouse and the campsite's record.
class RoleDataManager {
public:
    using Party = std::array<RoleData, kPartySize>;

    RoleDataManager(const Tables& tables, GameData& data, const UIMessageDispatcher& ui);

    /// Takes up the game that `GameData` now holds: makes the survivors that it lacks, and hands out the kit once.
    void start();

    [[nodiscard]] Party& getFightRoleData() { return party_; }
    [[nodiscard]] const Party& getFightRoleData() const { return party_; }
    [[nodiscard]] RoleData& getFightRoleDataForIndex(std::size_t index) { return party_.at(index); }
    /// Null for a survivor who is not in the party.
    [[nodiscard]] RoleData* getFightRoleDataForId(int roleId);
    [[nodiscard]] const std::vector<int>& getSelectRoleID() const { return data_.playerData.selectRoleIDs; }
    /// Whether no member has a hit point left.
    [[nodiscard]] bool isPartyDown() const;

    [[nodiscard]] BackpackData& getPackData() { return pack_; }
    [[nodiscard]] const BackpackData& getPackData() const { return pack_; }
    [[nodiscard]] WarehoursData& getWarehoursData() { return warehouse_; }
    [[nodiscard]] const WarehoursData& getWarehoursData() const { return warehouse_; }
    [[nodiscard]] CompsiteData& getCompsiteDate() { return campsite_; }
    [[nodiscard]] const CompsiteData& getCompsiteDate() const { return campsite_; }
    [[nodiscard]] int getDataNumFromPackAndWareForId(int id) const;

    /// The member whom the backpack shows; the first until one is chosen.
    [[nodiscard]] RoleData& getCurSelectRole() { return party_.at(curSelectIndex_.value_or(0)); }
    [[nodiscard]] std::optional<std::size_t> getCurSelectIndex() const { return curSelectIndex_; }
    void setCurSelectRoleForIndex(std::size_t index) { curSelectIndex_ = index; }

    /// In map pixels; none in a new game.
    [[nodiscard]] std::optional<Vec2> getPlayerPos() const { return data_.playerData.pos; }
    void setPlayerPos(Vec2 pos) { data_.playerData.pos = pos; }

    /// Takes that much water and food from every member.
    void setFightRoleWaterAndFood(int water, int food);

private:
    void handOutKit(RoleData& member);

    const Tables& tables_;
    GameData& data_;
    BackpackData pack_;
    WarehoursData warehouse_;
    CompsiteData campsite_;
    Party party_;
    std::optional<std::size_t> curSelectIndex_;
};

} // namespace tolvane
