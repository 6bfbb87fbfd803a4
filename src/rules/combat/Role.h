#pragma once

#include "rules/combat/BulletLogic.h"
#include "rules/combat/Entity.h"
#include "rules/combat/RoleStates.h"
#include "rules/combat/RoleView.h"
#include "rules/messages/UIMessage.h"
#include "rules/party/RoleData.h"

namespace tolvane {

class Battle;

/// One survivor in one fight. The hit points that it loses or regains are the survivor's own.
class Role : public Entity<Role> {
public:
    static constexpr double kBeltCooldownSeconds = 10;

    Role(Battle& battle, int entityId, RoleData& survivor, BulletManager& pool);

    [[nodiscard]] Battle& battle() const { return battle_; }
    [[nodiscard]] RoleData& survivor() const { return survivor_; }
    [[nodiscard]] const RoleAttributes& getAttributeData() const { return survivor_.getAttribute(); }
    [[nodiscard]] const std::string& getRoleName() const { return getAttributeData().name; }
    [[nodiscard]] const WornEquipment& getWeaponData() const { return survivor_.getWearEquipmentData(); }
    [[nodiscard]] BulletLogic& weapons() { return weapons_; }
    [[nodiscard]] Rect getRoleRect() const { return view_.getRoleRect(); }

    /// Armour counts only with a weapon in hand.
    [[nodiscard]] double getDefense() const;
    [[nodiscard]] bool reaches(int distance) const;
    [[nodiscard]] double attackInterval() const;

    /// One battle tick. `seconds`, which follows the speed button, is for the belt's cooldowns alone.
    void Update(double seconds);
    /// A negative amount heals, up to the full hit points.
    void hurt(double amount);
    /// Plays an animation on the portrait, unless that is busy. Returns whether it did.
    bool playAttackAni(PortraitAnimation kind);

    [[nodiscard]] BeltCooldowns& beltCdTimeData() { return beltCdTimeData_; }
    /// Cools the item at this position on the belt, if there is one, and with it every stack of the same item.
    void startCooldown(std::size_t beltIndex);

private:
    void showHp();

    Battle& battle_;
    RoleData& survivor_;
    BeltCooldowns beltCdTimeData_;
    GlobalState state_;
    RoleView& view_;
    BulletLogic weapons_;
};

} // namespace tolvane
