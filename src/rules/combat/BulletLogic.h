#pragma once

#include "rules/combat/BulletManager.h"

namespace tolvane {

class RoleData;
class RoleView;
struct Tables;

/// One blow or shot of a member.
struct Strike {
    double value = 0;
    std::optional<std::string> sound, hitEffect;
};

/// A member's two weapons in one fight: which is in hand, their clips and the reload.
class BulletLogic {
public:
    /// Fills the clips from the pool and shows them.
    BulletLogic(const Tables& tables, const RoleData& survivor, BulletManager& pool, RoleView& view);
    BulletLogic(const BulletLogic&) = delete;
    BulletLogic& operator=(const BulletLogic&) = delete;

    /// Null for bare hands.
    [[nodiscard]] const WeaponCopy* getCurWeapon() const { return curSelectWuqi_; }
    /// What a swap would bring to hand, or null.
    [[nodiscard]] const WeaponCopy* getSpareWeapon() const;
    /// The rounds that the pool holds for a gun.
    [[nodiscard]] int roundsInPool(const WeaponCopy& gun) const;
    [[nodiscard]] bool isFillClip() const { return isReloading_; }

    /// Strikes with whatever is in hand. A gun gives nothing while it is empty or any gun of the member reloads.
    [[nodiscard]] std::optional<Strike> attack();
    /// Swaps the two weapons, if there are two.
    void changeGunLogic();
    /// Whether every weapon is a gun that has run dry.
    [[nodiscard]] bool checkChangeToFist() const;

private:
    void takeUp(std::optional<WeaponCopy>& copy, const EquipmentRow& row);
    [[nodiscard]] bool fire(WeaponCopy& gun);
    void runDry();
    void fillClipping(WeaponCopy& gun);
    void showWeapon();

    const RoleData& survivor_;
    BulletManager& pool_;
    RoleView& view_;
    std::optional<WeaponCopy> gunData1_, gunData2_;
    WeaponCopy* curSelectWuqi_ = nullptr;
    bool isReloading_ = false;
};

} // namespace tolvane
