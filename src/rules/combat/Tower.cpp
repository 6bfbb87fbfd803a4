/*
 * Works out how many shots a volley has and lets each strike one random target. `startVolley`
 * gives the number and resets the count of sounds; each `fire` then picks afresh from the living
 * monsters, so a volley moves on as they fall. A gun sends a `hurt` message to its target, while a
 * throw uses an item at the target's position.
 */
#include "rules/combat/Tower.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {
namespace {

/// More would only be noise.
constexpr int kAudibleShots = 6;

} // namespace

std::vector<Tower> Tower::allOf(Battle& battle) {
    std::vector<Tower> towers;
    for (const TowerRow& row : battle.game().tables().GFangyutaData) {
        if (row.lv == battle.game().data().defenseData.level) {
            towers.emplace_back(battle, row);
        }
    }
    return towers;
}

bool Tower::seesMonsters() const {
    const MonsterMap& monsters = battle_.getEntityManager().monsters();
    return std::any_of(monsters.begin(), monsters.end(), [](const auto& entry) { return !entry.second.isDead(); });
}

int Tower::startVolley() {
    hitsInVolley_ = 0;
    // Rounds up, so a remainder still gets its shot: a `peopleValue` of 10 with an `atk_time` of 4
    // gives (10 + 3) / 4 = 3.
    return (battle_.game().data().defenseData.peopleValue + row_.atk_time - 1) / row_.atk_time;
}

void Tower::fire() {
    const std::vector<const Monster*> candidates = targets();
    if (candidates.empty()) {
        return;
    }
    Game& game = battle_.game();
    const Monster& target = *candidates[game.random().index(candidates.size())];
    if (isGun()) {
        const EquipmentRow& gun = game.tables().GEquipmentData.at(row_.atk_id);
        // From the seventh shot of a volley on, a gun still hits but makes no sound.
        if (++hitsInVolley_ <= kAudibleShots) {
            battle_.playSound(gun.sound_1);
        }
        const StateEnum::hurt shot{static_cast<double>(gun.atk.value_or(0)), gun.hit_effects};
        game.Dispatch().dispatchMessage(std::nullopt, target.id, shot);
    } else {
        const ItemRow& item = game.tables().GItemData.at(row_.atk_id);
        battle_.playSound(item.sound_use);
        battle_.getPropItemsDeal().Execute(item, target.position());
    }
}

std::vector<const Monster*> Tower::targets() const {
    const auto reaches = [this](const Monster& monster) {
        const auto [near, far] = battle_.game().tables().GItemData.at(row_.atk_id).use_distance.value();
        const std::optional<int> distance = monster.distance();
        // Both ends of the range count, and a monster without a distance is out of reach.
        return distance && near <= *distance && *distance <= far;
    };
    std::vector<const Monster*> found;
    for (const auto& [id, monster] : battle_.getEntityManager().monsters()) {
        // A gun must be tested first, since its `atk_id` is a key of the equipment table and not
        // of the items that `reaches` looks up.
        if (!monster.isDead() && (isGun() || reaches(monster))) {
            found.push_back(&monster);
        }
    }
    return found;
}

} // namespace tolvane
