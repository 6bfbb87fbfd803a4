/*
 * Lends the pack's rounds to the guns of a fight and settles the difference afterwards. Guns are
 * kept by pointer, so that settling can read what is left in their clips.
 */
#include "rules/combat/BulletManager.h"

#include "rules/party/BackpackData.h"

#include <algorithm>

namespace tolvane {

void BulletManager::addBulletTypeAndGunData(int bulletId, const WeaponCopy& gun) {
    gunData_.push_back(&gun);
    bulletData_.try_emplace(bulletId, pack_.getDataNumForId(bulletId));
}

int BulletManager::getBullet(int bulletId, int wanted) {
    const int taken = std::min(wanted, getBulletNumForId(bulletId));
    if (taken > 0) {
        bulletData_[bulletId] -= taken;
    }
    return taken;
}

int BulletManager::getBulletNumForId(int bulletId) const {
    const auto found = bulletData_.find(bulletId);
    return found == bulletData_.end() ? 0 : found->second;
}

void BulletManager::settleBullet() {
    std::map<int, int> unfired = bulletData_;
    for (const WeaponCopy* gun : gunData_) {
        // Loaded rounds count as unfired: with 30 in the pack, 10 in the pool and 12 in clips, 8
        // are removed.
        unfired[gun->bullet.value()] += gun->cur_gun_clip;
    }
    for (const auto& [bulletId, rounds] : unfired) {
        pack_.removeDataForId(bulletId, std::max(0, pack_.getDataNumForId(bulletId) - rounds));
    }
}

} // namespace tolvane
