/*
 * Runs a fight step by step: spawns the waves of one enemy group, moves monsters and members,
 * clears away the dead and tells who has won. A tick updates monsters, then members, then the
 * measured distances, then the used items. The count of monsters to kill starts at the sum over
 * all waves, so clearing one wave doesn't win while another is to come.
 */
#include "rules/combat/Battle.h"

#include "rules/Game.h"
#include "rules/combat/Corridor.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

constexpr double kSpawnLeftX = 0.3 * kScreenSize.width;
constexpr double kSpawnRightX = 0.7 * kScreenSize.width;

} // namespace

Battle::Battle(Game& game, BattleView& view)
    : game_(game),
      view_(view),
      group_(game.tables().GEnemy_groupData.at(game.mapEvents().getFightZombieData().value().id)),
      isZombieTide_(game.mapEvents().getFightZombieData()->isZombieTide),
      zombleTotalNum_(std::accumulate(group_.group_number.begin(), group_.group_number.end(), 0)),
      bulletManager_(game.pack()) {
    game.Dispatch().setRegistry({entities_, entities_.lifeline()});
    for (RoleData& survivor : game.party().getFightRoleData()) {
        entities_.createRole(survivor, bulletManager_);
    }
    // The aiming overlay and the list of used items come next in the count.
    entities_.takeId();
    entities_.takeId();
}

void Battle::spawnWave() {
    const int kind = group_.enemy_id.at(nextWave_);
    const int count = group_.group_number.at(nextWave_++);
    // Half size at distance 0 and full size at distance 50; the minimum keeps it at 1 beyond that.
    const double startScale = std::min(1.0, group_.fight_distence / GDistance * 0.5 + 0.5);
    for (int slot = 0; slot < count; ++slot) {
        // Each monster gets a random place within its own equal slice, so a wave spreads out. Slot
        // 1 of 4 draws a share from 0.25 to 0.5, which is 0.4 to 0.5 of the screen's width.
        const double share = game_.random().real(slot, slot + 1) / count;
        const Vec2 position{std::lerp(kSpawnLeftX, kSpawnRightX, share), corridor::yAt(group_.fight_distence)};
        entities_.createMons(kind, position).setStartScale(startScale);
    }
}

Battle::Standing Battle::tick(double seconds) {
    updateMonsters();
    // Members who fall in updateMembers() leave after this check, so a party wiped out there loses
    // on the next tick, unless this one is already won.
    if (entities_.getFightRoleList().empty()) {
        return Standing::lost;
    }
    updateMembers(seconds);
    // Measured after the members have acted, so the distances they read come from the tick before.
    distances_.Update(entities_.monsters());
    usedItems_.Update();
    return zombleTotalNum_ <= 0 ? Standing::won : Standing::undecided;
}

void Battle::playSound(const std::optional<std::string>& name) const {
    if (name) {
        view_.playSound(*name);
    }
}

void Battle::updateMonsters() {
    // The dead are gathered first, since removing a monster inside the loop would disturb the map
    // being walked.
    std::vector<Monster*> dead;
    for (auto& [id, monster] : entities_.monsters()) {
        monster.Update();
        if (monster.isDead()) {
            dead.push_back(&monster);
        }
    }
    for (Monster* monster : dead) {
        monster->deading();
        if (monster->type() == game_.data().killType) {
            ++game_.data().noteKill;
        }
        --zombleTotalNum_;
        // The distance entry points at the monster, so it has to go before the entity does.
        distances_.removeDistanceBarCtrById(monster->id);
        entities_.removeMonsterEntity(monster->id);
    }
}

void Battle::updateMembers(double seconds) {
    // A copy, since the fallen leave the list on the way.
    for (Role* member : std::vector{entities_.getFightRoleList()}) {
        member->Update(seconds);
        if (member->isDead()) {
            entities_.removeRoleEntity(member->id);
        }
    }
}

} // namespace tolvane
