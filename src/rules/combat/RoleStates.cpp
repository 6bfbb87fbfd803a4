/*
 * Lets a survivor strike, take blows and be healed side by side, on timers that advance by the
 * fixed combat step. `GlobalState` passes each step to all three parts and each telegram to the
 * two that listen. Strikes go out through the dispatcher as `hurt` messages; a blow that comes in
 * costs hit points at once, while a heal waits in `TreatmentState` for a step. The attack and the
 * hit each keep a flag and a clock, which together tell whether the portrait is busy.
 */
#include "rules/combat/RoleStates.h"

#include "rules/Game.h"
#include "rules/combat/Battle.h"

#include <utility>

namespace tolvane {
namespace {

constexpr double kPortraitLockSeconds = 1.1;

} // namespace

void AttactState::Execute(Role& role) {
    // The clock also runs while no monster is in reach, so one that comes later can be struck at
    // once.
    sinceStrike_ += kCombatStepSeconds;
    const auto nearest = role.battle().distances().nearestDistanceMonster();
    if (!nearest) {
        return;
    }
    if (role.reaches(nearest->distance) && sinceStrike_ >= role.attackInterval()) {
        sinceStrike_ = 0;
        // The target is chosen first, since the last round of a gun leaves the member with the reach of its fists.
        const Monster* locked = role.battle().view().getSelectTarget();
        const std::optional<int> lockedDistance = locked ? locked->distance() : std::nullopt;
        // A locked monster that has no distance or stands beyond reach leaves the blow to the
        // nearest one.
        strike(role, lockedDistance && role.reaches(*lockedDistance) ? locked->id : nearest->id);
    }
    if (isRunAniation) {
        aniTimeCount_ += kCombatStepSeconds;
        // Steps of 0.0165 exceed 1.1 seconds at the 67th, which ends the animation.
        isRunAniation = aniTimeCount_ <= kPortraitLockSeconds;
    }
}

void AttactState::strike(Role& role, int targetId) {
    const std::optional<Strike> strike = role.weapons().attack();
    if (!strike) {
        return;
    }
    Battle& battle = role.battle();
    battle.playSound(strike->sound);
    battle.game().Dispatch().dispatchMessage(role.id, targetId, StateEnum::hurt{strike->value, strike->hitEffect});
    if (role.playAttackAni(PortraitAnimation::attack)) {
        isRunAniation = true;
        aniTimeCount_ = 0;
    }
}

void HurtState::Execute(Role& /*role*/) {
    if (isRunAniation) {
        aniTimeCount_ += kCombatStepSeconds;
        isRunAniation = aniTimeCount_ < kPortraitLockSeconds;
    }
}

bool HurtState::onMessage(Role& role, const EntityTelegram& telegram) {
    const auto* blow = telegram.as<StateEnum::hurt>();
    if (!blow) {
        return false;
    }
    if (role.playAttackAni(PortraitAnimation::hit)) {
        isRunAniation = true;
        aniTimeCount_ = 0;
    }
    // The blow counts even when the portrait was too busy to show it.
    role.hurt(blow->value);
    return true;
}

void TreatmentState::Execute(Role& role) {
    if (treatment_.step().isDue) {
        role.hurt(-treatment_.amount());
    }
    if (singleHeals_ != 0) {
        // Heals of 20 and 30 since the last step arrive together as `hurt(-50)`.
        role.hurt(-std::exchange(singleHeals_, 0));
    }
}

bool TreatmentState::onMessage(Role& /*role*/, const EntityTelegram& telegram) {
    const auto* treat = telegram.as<StateEnum::treat>();
    if (treat == nullptr) {
        return false;
    }
    // Were a single heal a treatment of a moment, it would end a timed one that runs, before that one's second is up,
    // and heal nothing.
    if (treat->treatment_time) {
        treatment_.start(*treat->treatment_time, treat->treatment_effect);
    } else {
        singleHeals_ += treat->treatment_effect;
    }
    return true;
}

void GlobalState::Execute(Role& role) {
    attack_.Execute(role);
    hurt_.Execute(role);
    treatment_.Execute(role);
}

bool GlobalState::onMessage(Role& role, const EntityTelegram& telegram) {
    // Both parts get the telegram, and each ignores the kinds that aren't its own.
    hurt_.onMessage(role, telegram);
    treatment_.onMessage(role, telegram);
    return true;
}

} // namespace tolvane
