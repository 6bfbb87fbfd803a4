/*
 * Moves a monster between walking, striking, flinching and standing stunned, one step a tick.
 * Coming into range turns the walk into the attack, and a flinch returns to the state before it. A
 * stun ends in the walk instead, which checks the range afresh. The timers are fields of the
 * states, so they keep their values while another state is current.
 */
#include "rules/combat/MonsterStates.h"

#include "rules/combat/Corridor.h"
#include "rules/combat/Monster.h"

namespace tolvane {
namespace {

constexpr double kWindUpSeconds = 0.3;
constexpr double kFlinchSeconds = 0.7;

} // namespace

void MoveState::Enter(Monster& monster) {
    monster.view().loop("walk");
}

void MoveState::Execute(Monster& monster) {
    const std::optional<int> distance = monster.distance();
    if (!distance) {
        return;
    }
    monster.view().setPace(monster.pace());
    if (*distance <= monster.row().atk_distance) {
        if (monster.position().y < GWalkEndPosY) {
            monster.setY(GWalkEndPosY);
        }
        monster.getFSM().changeState(monster.states.attack);
    }
    // This also runs in the step that switches to the attack, so the feet can come to rest up to
    // one step below the end line.
    monster.advance(monster.walkSpeed());
}

void MoveState::Exit(Monster& monster) {
    // Only the walk slows with the monster: a pace left behind would drag, or freeze, every strike and flinch.
    monster.view().setPace(1);
}

void AttackState::Execute(Monster& monster) {
    const double interval = monster.row().atk_interval;
    sinceBlow_ += kCombatStepSeconds;
    // With an interval of 2 the animation starts once 2 seconds have passed and the blow lands
    // after 2.3. The high initial count meets both conditions in the first step.
    if (sinceBlow_ > interval && !isWindingUp_) {
        isWindingUp_ = true;
        monster.view().play("attack", "standby");
    }
    if (isWindingUp_ && sinceBlow_ > interval + kWindUpSeconds) {
        isWindingUp_ = false;
        sinceBlow_ = 0;
        monster.strike();
    }
}

void HitState::Enter(Monster& monster) {
    monster.view().play("hit");
    monster.showHpBar(true);
}

void HitState::Execute(Monster& monster) {
    elapsed_ += kCombatStepSeconds;
    if (elapsed_ > kFlinchSeconds) {
        elapsed_ = 0;
        monster.showHpBar(false);
        monster.getFSM().revertToPreviousState();
    }
}

bool HitState::onMessage(Monster& monster, const EntityTelegram& telegram) {
    const auto* blow = telegram.as<StateEnum::hurt>();
    if (blow) {
        // The clock is left alone: a blow 0.5 seconds into a flinch still lets it end just after
        // 0.7.
        monster.takeBlow(*blow);
    }
    return blow != nullptr;
}

void StunState::Enter(Monster& /*monster*/) {
    elapsed_ = 0;
}

void StunState::Execute(Monster& monster) {
    elapsed_ += kCombatStepSeconds;
    if (elapsed_ > duration_) {
        monster.getFSM().changeState(monster.states.move);
        monster.view().showIcon(StatusIcon::unconscious, false);
    }
}

bool StunState::onMessage(Monster& monster, const EntityTelegram& telegram) {
    const auto* stun = telegram.as<StateEnum::unconscious>();
    if (stun) {
        daze(monster, *stun);
    }
    return stun != nullptr;
}

// Sets the length but not the time already spent. If a stun of 3 seconds arrives 2 seconds into
// another, about one more second follows.
void StunState::daze(Monster& monster, const StateEnum::unconscious& stun) {
    duration_ = stun.unconscious_time;
    monster.view().showIcon(StatusIcon::unconscious, true);
    monster.view().loop("standby");
}

} // namespace tolvane
