/*
 * Joins the saved player records to the objects that apply the rules to them: the pack, the
 * warehouse, the campsite and the three party members are built over one `GameData`. `start`
 * brings that data to a playable state: first the warehouse, then the survivors' records, then the
 * kit. Two flags saved with the game keep the stock and the kit from being handed out again.
 */
#include "rules/party/RoleDataManager.h"

#include "rules/tables/Tables.h"

#include <algorithm>
#include <utility>

namespace tolvane {

RoleDataManager::RoleDataManager(const Tables& tables, GameData& data, const UIMessageDispatcher& ui)
    : tables_(tables),
      data_(data),
      pack_(tables, data.backpackData),
      warehouse_(tables, data.WarehoursData),
      campsite_(tables, data),
      party_{{{tables, data, ui, 0}, {tables, data, ui, 1}, {tables, data, ui, 2}}} {}

void RoleDataManager::start() {
    curSelectIndex_.reset();
    warehouse_.sort();
    // `exchange` sets the flag and yields its old value, so a second `start` on the same data adds
    // no more stock.
    if (!std::exchange(data_.initialData, true)) {
        for (const auto [id, num] : tables_.GInitialData.warehouse_item) {
            warehouse_.addData({id}, num);
        }
    }
    for (const int id : getSelectRoleID()) {
        // `try_emplace` leaves an existing record alone; a missing survivor starts from the design
        // row at the current game time.
        data_.playerData.roleDatas.try_emplace(
            id, RoleRecord{RoleAttributes::fresh(tables_.GRoleData.at(id), data_.gameTime)});
    }
    if (!std::exchange(data_.playerData.isInit, true)) {
        for (RoleData& member : party_) {
            handOutKit(member);
        }
    }
}

RoleData* RoleDataManager::getFightRoleDataForId(int roleId) {
    for (RoleData& member : party_) {
        if (member.id() == roleId) {
            return &member;
        }
    }
    return nullptr;
}

bool RoleDataManager::isPartyDown() const {
    return std::all_of(party_.begin(), party_.end(),
                       [](const RoleData& member) { return member.getAttribute().hp <= 0; });
}

int RoleDataManager::getDataNumFromPackAndWareForId(int id) const {
    return pack_.getDataNumForId(id) + warehouse_.getDataNumForId(id);
}

void RoleDataManager::setFightRoleWaterAndFood(int water, int food) {
    for (RoleData& member : party_) {
        member.loseWaterAndFood(water, food);
    }
}

void RoleDataManager::handOutKit(RoleData& member) {
    const RoleRow& row = tables_.GRoleData.at(member.id());
    for (const int id : row.initial_equip) {
        member.addWearEquipmentData(ItemStack::fromRow(tables_, id));
        // The capacity grows before the items below are added. From 6 grids, a piece with a
        // `back_cap` of 4 makes 10.
        pack_.setMaxPackGridNum(pack_.getMaxPackGridNum() + tables_.GEquipmentData.at(id).back_cap.value_or(0));
    }
    for (const auto [id, num] : pairUp(row.initial_item, row.initial_itemnum)) {
        pack_.addData(ItemStack::fromRow(tables_, id), num);
    }
}

} // namespace tolvane
