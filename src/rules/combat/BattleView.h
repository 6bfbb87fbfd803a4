#pragma once

#include "rules/combat/MonsterView.h"
#include "rules/combat/RoleView.h"

namespace tolvane {

class Monster;
class Role;
struct ItemRow;

/// What a battle needs of the scene in which it is fought.
class BattleView {
public:
    virtual ~BattleView() = default;

    // Both are called while the entity is being built, when only its id and its record can be read.
    [[nodiscard]] virtual RoleView& addRoleView(Role& role) = 0;
    [[nodiscard]] virtual MonsterView& addMonsterView(const Monster& monster) = 0;

    virtual void playSound(const std::string& name) = 0;
    /// Shows the picture of a thrown item. One that doesn't end by itself goes after `seconds`.
    virtual void addItemEffect(const ItemRow& item, Vec2 point, double seconds) = 0;
    /// Shows a trap until the answer is called.
    [[nodiscard]] virtual std::function<void()> addTrap(const ItemRow& item, Vec2 point) = 0;

    /// The living monster that the player has locked, or null.
    [[nodiscard]] virtual const Monster* getSelectTarget() const = 0;
};

} // namespace tolvane
