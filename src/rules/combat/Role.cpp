/*
 * Works out a member's defence, reach and attack interval, and keeps hit points and belt cooldowns
 * up to date. The figures come from the survivor's record and the weapon in hand, with fixed
 * values for bare fists. Damage is written into that record, and the view is told of it on each
 * tick.
 */
#include "rules/combat/Role.h"

#include "rules/Game.h"
#include "rules/combat/Battle.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr AttackDistance kFistReach{.far = 2, .near = 0};
constexpr double kFistIntervalSeconds = 2;

} // namespace

Role::Role(Battle& battle, int entityId, RoleData& survivor, BulletManager& pool)
    : Entity(*this, entityId),
      battle_(battle),
      survivor_(survivor),
      view_(battle.view().addRoleView(*this)),
      weapons_(battle.game().tables(), survivor, pool, view_) {
    for (const ItemStack& stack : survivor.getBeltData()) {
        const double seconds = G_GET_ATTR(battle.game().tables(), stack, &ItemRow::cd_time).value_or(0);
        // Cooldowns are kept by item id, so two stacks of the same item share one.
        beltCdTimeData_[stack.id] = {seconds, seconds};
    }
    getFSM().setGlobalState(state_);
    hurt(0); // a survivor who enters without hit points has fallen already
    showHp();
}

double Role::getDefense() const {
    int defence = getAttributeData().defense;
    if (const WeaponCopy* weapon = weapons_.getCurWeapon()) {
        defence += weapon->def.value_or(0);
        // Armour counts only with a weapon in hand. With defence 5, a weapon of 2 and a helmet of
        // 3 the sum is 10, but bare-handed it is 5.
        for (std::size_t slot = WearSlot::helmet; slot < WearSlot::count; ++slot) {
            if (const auto& piece = getWeaponData()[slot]) {
                defence += G_GET_ATTR(battle_.game().tables(), *piece, &EquipmentRow::def).value_or(0);
            }
        }
    }
    return defence;
}

bool Role::reaches(int distance) const {
    const WeaponCopy* weapon = weapons_.getCurWeapon();
    const auto [far, near] = weapon ? weapon->atk_distance.value() : kFistReach;
    // Both ends belong to the reach, and a weapon can have a near limit: one that spans 3 to 8
    // can't hit at 2.
    return near <= distance && distance <= far;
}

double Role::attackInterval() const {
    const WeaponCopy* weapon = weapons_.getCurWeapon();
    // Agility 10 leaves the weapon's figure as it is, and 20 halves it. Fists take 2 seconds
    // whatever the agility.
    return weapon ? weapon->atk_speed.value() / (getAttributeData().agile * 0.1) : kFistIntervalSeconds;
}

void Role::Update(double seconds) {
    getFSM().Update();
    showHp();
    for (auto& [itemId, cooldown] : beltCdTimeData_) {
        cooldown.curCD += seconds;
        if (!cooldown.isCooling()) {
            // The elapsed time grows on every tick, even with no cooldown running. Without this
            // reset it would use up the next one before that began.
            cooldown = {};
        }
    }
}

void Role::hurt(double amount) {
    RoleAttributes& attributes = survivor_.getAttribute();
    // A negative amount heals, but not beyond fullhp. Unlike a monster, a member is dead at
    // exactly 0.
    attributes.hp = std::clamp(attributes.hp - amount, 0.0, attributes.fullhp);
    if (attributes.hp <= 0) {
        markDead();
        view_.showGrayHead();
    }
}

bool Role::playAttackAni(PortraitAnimation kind) {
    // An animation is refused while the portrait is busy, and the result tells the caller that it
    // didn't play.
    if (state_.isPortraitBusy()) {
        return false;
    }
    view_.playAttackAni(kind);
    return true;
}

void Role::startCooldown(std::size_t beltIndex) {
    const std::vector<ItemStack>& belt = survivor_.getBeltData();
    if (beltIndex < belt.size()) {
        // The time is added, not set, so a use during a running cooldown moves its end farther
        // out. An index past the belt is ignored.
        beltCdTimeData_[belt[beltIndex].id].nextCD += kBeltCooldownSeconds;
    }
}

void Role::showHp() {
    view_.updateBloodBar(getAttributeData().hp / getAttributeData().fullhp * 100);
}

} // namespace tolvane
