#pragma once

#include "rules/combat/State.h"

// What a monster is busy with. It is always in exactly one of these states.

namespace tolvane {

class Monster;

/// Walks down the corridor until the party is in reach.
class MoveState : public State<Monster> {
public:
    void Enter(Monster& monster) override;
    void Execute(Monster& monster) override;
    void Exit(Monster& monster) override;
    [[nodiscard]] std::string_view getStateName() const override { return "move"; }
};

/// Strikes at the party. It never looks at the range again, so a monster that is pushed back strikes on.
class AttackState : public State<Monster> {
public:
    void Execute(Monster& monster) override;
    [[nodiscard]] std::string_view getStateName() const override { return "attack"; }

private:
    double sinceBlow_ = 100; ///< so long that the first blow lands at once
    bool isWindingUp_ = false;
};

/// Flinches from a blow, then goes back to what it was doing. Further blows hurt, but don't prolong it.
class HitState : public State<Monster> {
public:
    void Enter(Monster& monster) override;
    void Execute(Monster& monster) override;
    bool onMessage(Monster& monster, const EntityTelegram& telegram) override;
    [[nodiscard]] std::string_view getStateName() const override { return "hit"; }

private:
    double elapsed_ = 0; ///< a flinch that a stun cuts short leaves its remainder to the next
};

/// Stands dazed, timed from the first message, and then walks on.
class StunState : public State<Monster> {
public:
    void Enter(Monster& monster) override;
    void Execute(Monster& monster) override;
    bool onMessage(Monster& monster, const EntityTelegram& telegram) override;
    [[nodiscard]] std::string_view getStateName() const override { return "stun"; }

    void daze(Monster& monster, const StateEnum::unconscious& stun);

private:
    double elapsed_ = 0;
    double duration_ = 0;
};

} // namespace tolvane
