/*
 * Keeps one member's gear, belt and needs, changing the record in place and then telling the
 * panels. Delivery happens inside the sending call, so the record is brought up to date before a
 * message goes out. The belt hangs on the special slot: the piece worn there sets the capacity,
 * and removing it empties the belt list. Passing time lowers the needs, and a lack of food or
 * water turns into lost hit points.
 */
#include "rules/party/RoleData.h"

#include "base/Console.h"
#include "rules/messages/UIMessageDispatcher.h"
#include "rules/party/WearSlots.h"
#include "rules/tables/Attributes.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The whole periods that have passed `since`, which moves on by as many. Exactly one period is not yet enough.
int takePeriods(int& since, int now, int periodMinutes) {
    const int elapsed = now - since;
    if (elapsed <= periodMinutes) {
        return 0;
    }
    // The remainder is kept for the next call. With a period of 10, since at 0 and now at 25, two
    // periods are returned and since becomes 20.
    since = now - elapsed % periodMinutes;
    return elapsed / periodMinutes;
}

/// Lowers a need, not below 0. Returns what was lacking.
double drain(double& need, double points) {
    const double shortfall = std::max(0.0, points - need);
    need = std::max(0.0, need - points);
    return shortfall;
}

} // namespace

std::vector<ItemStack> RoleData::addWearEquipmentData(ItemStack piece) {
    WornEquipment& worn = record().wearEquipmentData;
    const EquipType type = tables_.GEquipmentData.at(piece.id).equip_type;
    std::size_t slot = slotOf(type);
    if (slot == WearSlot::weapon1 && !isTwoHanded(type) && worn[slot] && !worn[WearSlot::weapon2]) {
        slot = WearSlot::weapon2;
    }

    std::vector<ItemStack> displaced;
    const auto takeOff = [&](std::optional<ItemStack>& place) {
        if (place) {
            displaced.push_back(*place);
            place.reset();
        }
    };
    takeOff(worn[slot]);
    // Two hands need both weapon slots, so a member with a weapon in each gets two pieces back.
    if (isTwoHanded(type)) {
        takeOff(worn[WearSlot::weapon2]);
    }
    worn[slot] = piece;

    ui_.dispatchMessage(receivers::RoleUICtr, func::updateItem{slot, piece});
    if (slot == WearSlot::special) {
        updataBelt();
    }
    return displaced;
}

void RoleData::removeWearEquipmentData(std::size_t slot) {
    std::optional<ItemStack>& piece = record().wearEquipmentData.at(slot);
    if (!piece) {
        return;
    }
    piece.reset();
    if (slot == WearSlot::special) {
        record().beltData.clear();
        updataBelt();
    }
    ui_.dispatchMessage(receivers::RoleUICtr, func::updateItem{slot});
}

void RoleData::restoreWearEquipmentData(const WornEquipment& worn) {
    record().wearEquipmentData = worn;
    // No slot is named, because any of them may have changed.
    ui_.dispatchMessage(receivers::RoleUICtr, func::updateItem{});
    updataBelt();
}

std::optional<int> RoleData::beltCapacity() const {
    const std::optional<ItemStack>& belt = getWearEquipmentData()[WearSlot::special];
    return belt ? G_GET_ATTR(tables_, *belt, &EquipmentRow::belt_cap) : std::nullopt;
}

const std::vector<ItemStack>& RoleData::getBeltData() const {
    // Called for its console message; the list is returned with or without a belt.
    hasBelt();
    return record().beltData;
}

int RoleData::addBeltData(ItemStack item, int num) {
    if (!hasBelt()) {
        return num;
    }
    const StackLimits limits{.stacks = beltCapacity().value_or(0),
                             .unitsPerStack = tables_.GItemData.at(item.id).backpack_stacking};
    // The list can exceed the capacity after a smaller belt has replaced a larger one, as
    // addWearEquipmentData leaves the stacks alone. Only that excess is refused here; a belt
    // exactly at capacity goes on to addToStacks.
    if (std::ssize(record().beltData) > limits.stacks) {
        console::print("betl is full!!!");
        return num;
    }
    const int rest = addToStacks(record().beltData, item, num, limits);
    updataBelt();
    return rest;
}

void RoleData::disburdenBeltData(std::size_t index) {
    if (!hasBelt()) {
        return;
    }
    std::vector<ItemStack>& belt = record().beltData;
    // An index past the end removes nothing, but the panel is still asked to redraw.
    if (index < belt.size()) {
        takeFromStack(belt, index, belt[index].num);
    }
    updataBelt();
}

bool RoleData::removebeltData(std::size_t index, int num) {
    hasBelt();
    const bool isUsedUp = takeFromStack(record().beltData, index, num);
    updataBelt();
    return isUsedUp;
}

void RoleData::updataBelt() const {
    ui_.dispatchMessage(receivers::BeltUICtr, func::refreshItem{});
}

void RoleData::updatePropertyByTime(bool isUpdateUI) {
    RoleAttributes& role = getAttribute();
    const int now = data_.gameTime;
    // The unmet part is ignored for mood, so gloom costs no hit points.
    drain(role.mood, takePeriods(role.preMoodDT, now, role.mood_down));
    loseWaterAndFood(takePeriods(role.preWaterDT, now, role.water_down),
                     takePeriods(role.preFoodDT, now, role.food_down));
    if (isUpdateUI) {
        ui_.dispatchMessage(receivers::MapUICtr, func::updateRoleProperty{});
    }
}

void RoleData::loseWaterAndFood(int water, int food) {
    RoleAttributes& role = getAttribute();
    // With food 3 losing 5 and water 10 losing 4, the member is 2 short and loses 2 hit points,
    // which stop at 0.
    drain(role.hp, drain(role.food, food) + drain(role.water, water));
}

bool RoleData::hasBelt() const {
    const bool isWorn = beltCapacity().has_value();
    if (!isWorn) {
        console::print("not belt!!!");
    }
    return isWorn;
}

} // namespace tolvane
