#pragma once

#include "rules/tables/GoodsRows.h"

#include <map>
#include <vector>

namespace tolvane {

class BackpackData;

/// A worn weapon as one fight uses it: its design row, and the rounds in its clip.
struct WeaponCopy : EquipmentRow {
    int cur_gun_clip = 0;
};

/// The ammunition that the whole party draws on in one fight. The pack itself changes only when it is settled.
class BulletManager {
public:
    explicit BulletManager(BackpackData& pack) : pack_(pack) {}

    /// Registers a gun, which must last as long as the pool. The first gun of its calibre counts the pack's rounds in.
    void addBulletTypeAndGunData(int bulletId, const WeaponCopy& gun);
    /// Takes up to `wanted` rounds out of the pool. Returns how many it got.
    [[nodiscard]] int getBullet(int bulletId, int wanted);
    [[nodiscard]] int getBulletNumForId(int bulletId) const;
    [[nodiscard]] bool isSurplusBulletForId(int bulletId) const { return getBulletNumForId(bulletId) > 0; }

    /// Takes the rounds that were fired out of the pack.
    void settleBullet();

private:
    BackpackData& pack_;
    std::map<int, int> bulletData_;
    std::vector<const WeaponCopy*> gunData_;
};

} // namespace tolvane
