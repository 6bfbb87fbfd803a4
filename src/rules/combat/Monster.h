#pragma once

#include "rules/combat/Entity.h"
#include "rules/combat/MonsterGlobalState.h"
#include "rules/combat/MonsterStates.h"
#include "rules/combat/MonsterView.h"
#include "rules/tables/CombatRows.h"

namespace tolvane {

class Battle;

/// One zombie of a fight. It walks down the corridor and strikes at the party; all else reaches it as a message.
class Monster : public Entity<Monster> {
public:
    Monster(Battle& battle, int entityId, const EnemyRow& row, Vec2 position);

    [[nodiscard]] const EnemyRow& row() const { return row_; }
    [[nodiscard]] int type() const { return row_.id; }
    [[nodiscard]] double hp() const { return hp_; }
    /// Of its feet.
    [[nodiscard]] Vec2 position() const { return position_; }
    /// As the distance list last measured it; none in its first two ticks.
    [[nodiscard]] std::optional<int> distance() const;
    /// It doesn't shrink with the figure, and its bottom edge, where the feet are, belongs to it.
    [[nodiscard]] Rect getCollisionRect() const;
    [[nodiscard]] MonsterView& view() const { return view_; }

    /// Its scale at the far end of the corridor, from which it grows to 1 at the front line.
    void setStartScale(double scale);

    /// One battle tick.
    void Update();
    /// A negative amount heals, without limit. At exactly 0 hit points a monster still lives.
    void hurt(double amount);
    /// Starts the death, which the view plays out alone.
    void deading();

    // What its states do with it.

    struct States {
        MoveState move;
        AttackState attack;
        HitState hit;
        StunState stun;
        MonsterGlobalState global;
    } states;

    void takeBlow(const StateEnum::hurt& blow);
    void showHitEffect(const std::string& key);
    void showHpBar(bool shown);
    /// Lands a blow on the front row, or on the back row once the front has fallen.
    void strike();

    /// Moves towards the front line, or away from it by a negative length, once its distance is known.
    void advance(double pixels);
    void setY(double y) { position_.y = y; }

    /// Slows the walk to a share of the base speed, and ends that.
    void moveSpeed(double share) { speedShare_ = share; }
    void moveSpeedNomal() { speedShare_ = 1; }
    void setPushed(bool pushed) { isPushed_ = pushed; }
    [[nodiscard]] bool isPushed() const { return isPushed_; }
    /// The share of its base speed at which it walks now.
    [[nodiscard]] double pace() const { return isPushed_ ? 0 : speedShare_; }
    /// In pixels a tick.
    [[nodiscard]] double walkSpeed() const;

private:
    void show();

    Battle& battle_;
    const EnemyRow& row_;
    Vec2 position_;
    double hp_;
    double startScale_ = 1;
    double scale_ = 1;
    double speedShare_ = 1;
    bool isPushed_ = false;
    MonsterView& view_;
};

/// What a strike of `attack` takes from a member with this defence.
[[nodiscard]] double strikeDamage(double attack, double defence);

} // namespace tolvane
