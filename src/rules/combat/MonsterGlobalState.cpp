/*
 * Applies messages to a monster and runs the lasting effects that go on beside its current state.
 * Each message reaches the receive overload for its payload, which changes the state, takes hit
 * points or sets a timer. Execute then moves all those timers on by one step. The hit point bar is
 * a single switch shared by the effects, so the last call in a tick decides whether it shows.
 */
#include "rules/combat/MonsterGlobalState.h"

#include "rules/combat/Corridor.h"
#include "rules/combat/Monster.h"

namespace tolvane {
namespace {

constexpr double kPushSeconds = 0.05;
constexpr double kQuietHurtBarSeconds = 0.5;
constexpr double kReddenedSeconds = 0.2;

/// One step of an effect whose amount comes off the hit points each second.
void stepDamage(Monster& monster, TimedEffect& effect, std::optional<StatusIcon> icon) {
    const auto [isDue, hasEnded] = effect.step();
    if (isDue) {
        // A treatment's amount is negative, so the same call heals.
        monster.hurt(effect.amount());
        monster.showHpBar(true);
    }
    // This comes after the damage, so a step that is both due and the last leaves the bar hidden.
    if (hasEnded) {
        monster.showHpBar(false);
        if (icon) {
            monster.view().showIcon(*icon, false);
        }
    }
}

} // namespace

void MonsterGlobalState::Execute(Monster& monster) {
    if (slow_.step().hasEnded) {
        monster.moveSpeedNomal();
        monster.view().showIcon(StatusIcon::slowdown, false);
    }
    // Healing runs ahead of burning and bleeding, so a heal due in the same step can save a
    // monster that they would otherwise take below 0.
    stepDamage(monster, treatment_, std::nullopt);
    stepDamage(monster, burn_, StatusIcon::burning);
    stepDamage(monster, bleeding_, StatusIcon::bleed);
    stepPush(monster);
    stepQuietHurt(monster);
}

bool MonsterGlobalState::onMessage(Monster& monster, const EntityTelegram& telegram) {
    // The overload is chosen at compile time: a new payload type in the message doesn't build
    // until some receive accepts it.
    std::visit([&](const auto& payload) { receive(monster, payload); }, telegram.msg);
    return false;
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::hurt& blow) {
    // A blow mustn't cut a stun short, so a stunned monster stays in its state and shows the
    // damage by the bar and a red tint instead of a flinch.
    if (!monster.getFSM().isInState(monster.states.stun)) {
        monster.getFSM().changeState(monster.states.hit);
        monster.takeBlow(blow);
        return;
    }
    monster.takeBlow(blow);
    showQuietHurt(monster);
    isReddened_ = true;
    monster.view().setReddened(true);
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::unconscious& stun) {
    // The state is entered first because that sets its clock to 0; daze then gives it its length.
    monster.getFSM().changeState(monster.states.stun);
    monster.states.stun.daze(monster, stun);
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::bomb& bomb) {
    monster.hurt(bomb.explosion_damage);
    showQuietHurt(monster);
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::burning& burning) {
    burn_.start(burning.burning_time, burning.burning_damage);
    monster.view().showIcon(StatusIcon::burning, true);
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::bleed& bleed) {
    bleeding_.start(bleed.bleed_time, bleed.bleed_damage);
    monster.view().showIcon(StatusIcon::bleed, true);
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::slowdown& slowdown) {
    slow_.start(slowdown.retard_time, slowdown.retard_percentage);
    // An amount of 30 leaves 1 - 0.3 = 0.7 of the base speed.
    monster.moveSpeed(1 - slow_.amount() / 100);
    monster.view().showIcon(StatusIcon::slowdown, true);
}

void MonsterGlobalState::receive(Monster& /*monster*/, const StateEnum::treat& treat) {
    // A treatment without a duration does nothing to a monster. The sign is turned because hurt
    // subtracts: an effect of 5 is kept as -5.
    if (treat.treatment_time) {
        treatment_.start(*treat.treatment_time, -treat.treatment_effect);
    }
}

void MonsterGlobalState::receive(Monster& monster, const StateEnum::repel& repel) {
    // A new push replaces one still under way, in both time and speed; the two don't add up.
    sincePush_ = 0;
    pushPixelsPerStep_ = corridor::pixels(repel.repel_distance) / kPushSeconds * kCombatStepSeconds;
    monster.setPushed(true);
}

void MonsterGlobalState::stepPush(Monster& monster) {
    if (!monster.isPushed()) {
        return;
    }
    // The step that ends a push still moves, so a push carries a third farther than its distance says.
    sincePush_ += kCombatStepSeconds;
    monster.setPushed(sincePush_ <= kPushSeconds);
    // At or beyond the start line the push moves nothing and only holds the feet on that line.
    if (monster.position().y >= GWalkStartPosY) {
        monster.setY(GWalkStartPosY);
    } else {
        monster.advance(-pushPixelsPerStep_);
    }
}

void MonsterGlobalState::showQuietHurt(Monster& monster) {
    // Bar and tint are timed by this one clock. A bomb sets no tint, but by restarting the clock
    // it prolongs one that is showing.
    sinceQuietHurt_ = 0;
    isShowingBar_ = true;
    monster.showHpBar(true);
}

void MonsterGlobalState::stepQuietHurt(Monster& monster) {
    sinceQuietHurt_ += kCombatStepSeconds;
    if (isShowingBar_ && sinceQuietHurt_ > kQuietHurtBarSeconds) {
        isShowingBar_ = false;
        monster.showHpBar(false);
    }
    // The tint goes after 0.2 seconds, well before the bar, which stays for 0.5.
    if (isReddened_ && sinceQuietHurt_ > kReddenedSeconds) {
        isReddened_ = false;
        monster.view().setReddened(false);
    }
}

} // namespace tolvane
