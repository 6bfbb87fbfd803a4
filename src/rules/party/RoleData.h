#pragma once

#include "rules/party/Stacking.h"
#include "rules/save/GameData.h"

namespace tolvane {

class UIMessageDispatcher;

/// One member of the party: attributes and needs, worn equipment and belt. It works directly on the member's record in
/// `GameData`, and tells the backpack's panels and the map HUD what has changed.
class RoleData {
public:
    /// For the member at `position` in the party, whoever that is.
    RoleData(const Tables& tables, GameData& data, const UIMessageDispatcher& ui, std::size_t position)
        : tables_(tables), data_(data), ui_(ui), position_(position) {}
    RoleData(const RoleData&) = delete;
    RoleData& operator=(const RoleData&) = delete;

    [[nodiscard]] int id() const { return data_.playerData.selectRoleIDs.at(position_); }
    [[nodiscard]] std::size_t position() const { return position_; }

    [[nodiscard]] RoleAttributes& getAttribute() { return record().attributeData; }
    [[nodiscard]] const RoleAttributes& getAttribute() const { return record().attributeData; }

    /// By `WearSlot`.
    [[nodiscard]] const WornEquipment& getWearEquipmentData() const { return record().wearEquipmentData; }
    /// Puts a piece on. Returns the pieces that had to come off, which the caller must put somewhere.
    std::vector<ItemStack> addWearEquipmentData(ItemStack piece);
    /// Empties a slot. Taking the belt off also empties the belt, so the caller moves its stacks first.
    void removeWearEquipmentData(std::size_t slot);
    /// Sets every slot back to an earlier state, after an exchange that was refused. The belt keeps its stacks.
    void restoreWearEquipmentData(const WornEquipment& worn);

    /// How many stacks the worn belt holds; none without a belt.
    [[nodiscard]] std::optional<int> beltCapacity() const;
    [[nodiscard]] const std::vector<ItemStack>& getBeltData() const;
    /// Puts `num` units on the belt, as many as fit. Returns the units that did not.
    int addBeltData(ItemStack item, int num);
    /// Removes a whole stack, which the caller has moved to the pack.
    void disburdenBeltData(std::size_t index);
    /// Takes units from a stack. Returns whether that used it up and removed it.
    bool removebeltData(std::size_t index, int num);
    [[nodiscard]] std::vector<StackPlace> getDatasForId(int id) const { return findStacks(record().beltData, id); }
    /// Asks the belt panel to redraw.
    void updataBelt() const;

    /// Lets hunger, thirst and gloom catch up with the clock.
    void updatePropertyByTime(bool isUpdateUI = true);
    /// Takes water and food. What the member lacks of either comes off the hit points.
    void loseWaterAndFood(int water, int food);

private:
    [[nodiscard]] RoleRecord& record() const { return data_.playerData.roleDatas.at(id()); }
    /// Says so on the console when there is none.
    bool hasBelt() const;

    const Tables& tables_;
    GameData& data_;
    const UIMessageDispatcher& ui_;
    std::size_t position_;
};

} // namespace tolvane
