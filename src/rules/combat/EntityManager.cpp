/*
 * Creates the fighters of one battle and finds them again by id or by a point of the screen.
 * Members and monsters draw their ids from one counter, so a bare number is enough to tell a
 * message's receiver.
 */
#include "rules/combat/EntityManager.h"

#include "rules/Game.h"
#include "rules/combat/Battle.h"

namespace tolvane {

Role& EntityManager::createRole(RoleData& survivor, BulletManager& pool) {
    // A deque doesn't move its elements when it grows at the end, so the pointers in standing_
    // stay valid.
    return *standing_.emplace_back(&roles_.emplace_back(battle_, takeId(), survivor, pool));
}

Monster& EntityManager::createMons(int type, Vec2 position) {
    const int id = takeId();
    return monsters_.try_emplace(id, battle_, id, battle_.game().tables().GEnemyData.at(type), position).first->second;
}

EntityReceiver* EntityManager::getEntityForId(int id) {
    // Only standing members are searched, so the id of a removed one yields null although its
    // object lives on.
    for (Role* member : standing_) {
        if (member->id == id) {
            return member;
        }
    }
    const auto found = monsters_.find(id);
    return found == monsters_.end() ? nullptr : &found->second;
}

const Monster* EntityManager::monsterAt(Vec2 point) const {
    // The map runs by ascending id, so where figures overlap the monster that came first is the
    // answer.
    for (const auto& [id, monster] : monsters_) {
        if (monster.getCollisionRect().contains(point)) {
            return &monster;
        }
    }
    return nullptr;
}

const Role* EntityManager::memberAt(Vec2 point) const {
    for (const Role* member : standing_) {
        if (member->getRoleRect().contains(point)) {
            return member;
        }
    }
    return nullptr;
}

void EntityManager::removeRoleEntity(int id) {
    std::erase_if(standing_, [id](const Role* member) { return member->id == id; });
}

} // namespace tolvane
