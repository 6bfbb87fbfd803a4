/*
 * Keeps a member's two weapons, decides whether an attack gives a strike, and drives reloading and
 * the fall back to bare hands. Clips are filled from the shared pool, so members with the same
 * calibre compete for its rounds. An attack passes through fire() for weapons that use rounds, and
 * the view later calls back into fillClipping() to end a reload.
 */
#include "rules/combat/BulletLogic.h"

#include "rules/combat/RoleView.h"
#include "rules/party/RoleData.h"
#include "rules/tables/Tables.h"

#include <algorithm>

namespace tolvane {

BulletLogic::BulletLogic(const Tables& tables, const RoleData& survivor, BulletManager& pool, RoleView& view)
    : survivor_(survivor), pool_(pool), view_(view) {
    const WornEquipment& worn = survivor.getWearEquipmentData();
    if (const auto& piece = worn[WearSlot::weapon1]) {
        takeUp(gunData1_, tables.GEquipmentData.at(piece->id));
    }
    if (const auto& piece = worn[WearSlot::weapon2]) {
        takeUp(gunData2_, tables.GEquipmentData.at(piece->id));
    }
    showWeapon();
}

void BulletLogic::takeUp(std::optional<WeaponCopy>& copy, const EquipmentRow& row) {
    copy = WeaponCopy{row};
    // The first weapon taken up is the one in hand, so the second slot starts in hand only when
    // the first is empty.
    if (!curSelectWuqi_) {
        curSelectWuqi_ = &*copy;
    }
    if (row.bullet) {
        // Registering comes first, because getBullet() finds no rounds for a calibre that the pool
        // doesn't know yet. With 20 rounds and two clips of 12, the first gun gets 12 and the
        // second 8.
        pool_.addBulletTypeAndGunData(*row.bullet, *copy);
        copy->cur_gun_clip = pool_.getBullet(*row.bullet, row.gun_clip.value());
    }
}

const WeaponCopy* BulletLogic::getSpareWeapon() const {
    if (!gunData1_ || !gunData2_ || !curSelectWuqi_) {
        return nullptr;
    }
    return curSelectWuqi_ == &*gunData1_ ? &*gunData2_ : &*gunData1_;
}

int BulletLogic::roundsInPool(const WeaponCopy& gun) const {
    return pool_.getBulletNumForId(gun.bullet.value());
}

std::optional<Strike> BulletLogic::attack() {
    const double strength = survivor_.getAttribute().attack;
    WeaponCopy* weapon = curSelectWuqi_;
    if (!weapon) {
        return Strike{strength, "jinzhan_langyabang", "enemy-hit-5-animation"};
    }
    if (weapon->bullet_number && !fire(*weapon)) {
        return std::nullopt;
    }
    return Strike{strength + weapon->atk.value_or(0), weapon->sound_1, weapon->hit_effects};
}

bool BulletLogic::fire(WeaponCopy& gun) {
    if (isFillClip()) {
        return false;
    }
    // A clip can be empty even after a reload, if others drained the pool in the meantime.
    if (gun.cur_gun_clip == 0) {
        runDry();
        return false;
    }
    // A last burst counts in full even when the clip is short: 2 rounds left and 3 per shot leave
    // 0, and the strike still goes out.
    gun.cur_gun_clip = std::max(0, gun.cur_gun_clip - gun.bullet_number.value());
    view_.updateBulletInfo(*this);
    if (gun.cur_gun_clip > 0) {
        return true;
    }
    if (pool_.isSurplusBulletForId(gun.bullet.value())) {
        // Set before the view is asked, so that the callback is what clears it. The callback holds
        // the gun itself and fills the right clip even after a swap.
        isReloading_ = true;
        view_.showChangeBulletting(gun.filling_time.value(), [this, &gun] { fillClipping(gun); });
    } else {
        runDry();
    }
    return true;
}

void BulletLogic::runDry() {
    // Bare hands are final: with no weapon in hand there is no spare either, so changeGunLogic()
    // does nothing.
    if (checkChangeToFist()) {
        curSelectWuqi_ = nullptr;
        showWeapon();
    } else {
        view_.showBulletIsEmpty();
    }
}

void BulletLogic::fillClipping(WeaponCopy& gun) {
    isReloading_ = false;
    gun.cur_gun_clip = pool_.getBullet(gun.bullet.value(), gun.gun_clip.value());
    view_.updateBulletInfo(*this);
}

void BulletLogic::changeGunLogic() {
    if (getSpareWeapon()) {
        curSelectWuqi_ = curSelectWuqi_ == &*gunData1_ ? &*gunData2_ : &*gunData1_;
        showWeapon();
    }
}

bool BulletLogic::checkChangeToFist() const {
    const auto isUseless = [this](const std::optional<WeaponCopy>& weapon) {
        // A weapon without a calibre never runs dry, so a member who carries one isn't sent to
        // bare hands.
        return !weapon || (weapon->bullet && weapon->cur_gun_clip == 0 && roundsInPool(*weapon) == 0);
    };
    return isUseless(gunData1_) && isUseless(gunData2_);
}

void BulletLogic::showWeapon() {
    view_.updateBulletInfo(*this);
    view_.updateWuqiSelect(*this);
}

} // namespace tolvane
