#pragma once

#include "rules/combat/Monster.h"
#include "rules/combat/Role.h"
#include "rules/messages/MessageDispatcher.h"

#include <deque>

namespace tolvane {

/// By entity id, which is the order in which they came.
using MonsterMap = std::map<int, Monster>;

/// Makes and owns the members and monsters of one fight, and finds them by their ids, which are never reused.
class EntityManager : public EntityRegistry {
public:
    explicit EntityManager(Battle& battle) : battle_(battle) {}

    Role& createRole(RoleData& survivor, BulletManager& pool);
    Monster& createMons(int type, Vec2 position);
    /// An id for something that takes part in the fight, but that no message reaches.
    int takeId() { return nextId_++; }

    /// The members who are still in the fight, in party order.
    [[nodiscard]] const std::vector<Role*>& getFightRoleList() const { return standing_; }
    [[nodiscard]] MonsterMap& monsters() { return monsters_; }
    [[nodiscard]] const MonsterMap& monsters() const { return monsters_; }
    [[nodiscard]] EntityReceiver* getEntityForId(int id) override;

    // Each answers with the first that matches, or null.
    [[nodiscard]] const Monster* monsterAt(Vec2 point) const;
    [[nodiscard]] const Role* memberAt(Vec2 point) const;

    void removeMonsterEntity(int id) { monsters_.erase(id); }
    /// Takes a member out of the fight. The object stays, since its page, its reload and its clips outlive it.
    void removeRoleEntity(int id);

    [[nodiscard]] const Lifeline& lifeline() const { return lifeline_; }

private:
    Battle& battle_;
    std::deque<Role> roles_;
    std::vector<Role*> standing_;
    MonsterMap monsters_;
    int nextId_ = 1;
    Lifeline lifeline_;
};

} // namespace tolvane
