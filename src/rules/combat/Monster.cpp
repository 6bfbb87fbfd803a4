/*
 * Holds a monster's position, scale and hit points, and does the arithmetic that its states call
 * for. A tick runs the state machine first and then hands the result to the view. Damage arrives
 * through hurt, while the monster's own strike leaves as a message to a member.
 */
#include "rules/combat/Monster.h"

#include "rules/Game.h"
#include "rules/combat/Battle.h"
#include "rules/combat/Corridor.h"

namespace tolvane {
namespace {

/// How long a monster of speed 1 takes for the whole corridor.
constexpr double kSlowestWalkSeconds = 40;

Size hitSize(int kind) {
    switch (kind) {
    case 2:
        return {170, 380};
    case 3:
        return {230, 420};
    case 4:
        return {110, 340};
    case 5:
        return {120, 350};
    default:
        return {150, 380};
    }
}

std::vector<Role*> membersIn(BattleRow row, std::vector<Role*> members) {
    std::erase_if(members, [row](const Role* member) { return member->getAttributeData().position_1 != row; });
    return members;
}

} // namespace

// With attack 20, defence 10 takes off 100 / 20 and leaves 15. Defence 20 would leave 0, so from
// there on the blow does the minimum of 1.
double strikeDamage(double attack, double defence) {
    const double damage = attack - defence * defence / attack;
    return damage > 0 ? damage : 1;
}

Monster::Monster(Battle& battle, int entityId, const EnemyRow& row, Vec2 position)
    : Entity(*this, entityId),
      battle_(battle),
      row_(row),
      position_(position),
      hp_(row.hp),
      view_(battle.view().addMonsterView(*this)) {
    getFSM().setCurrentState(states.move);
    getFSM().setGlobalState(states.global);
    show();
}

std::optional<int> Monster::distance() const {
    const std::optional<int> distance = battle_.distances().getMonsterDistance(id);
    // An empty optional compares as less than 0, so an unmeasured distance and a negative one both
    // come out as none.
    return distance >= 0 ? distance : std::nullopt;
}

Rect Monster::getCollisionRect() const {
    const Size size = hitSize(row_.id);
    // The feet are the middle of the bottom edge: a type 2 monster at x 500 covers 415 to 585.
    return {position_.x - size.width / 2, position_.y, size.width, size.height};
}

void Monster::setStartScale(double scale) {
    scale_ = startScale_ = scale;
    show();
}

void Monster::Update() {
    getFSM().Update();
    show();
}

void Monster::hurt(double amount) {
    hp_ -= amount;
    // The points are cut off at 0 so that the bar never shows a negative share. A later heal may
    // raise them, but doesn't undo the death.
    if (hp_ < 0) {
        hp_ = 0;
        markDead();
        showHpBar(false);
    }
}

void Monster::deading() {
    view_.die(battle_.game().random().between(1, 2) == 1 ? "dead1" : "dead2");
}

void Monster::takeBlow(const StateEnum::hurt& blow) {
    hurt(blow.value);
    if (blow.hitEffect) {
        showHitEffect(*blow.hitEffect);
    }
}

void Monster::showHitEffect(const std::string& key) {
    const auto [width, height] = hitSize(row_.id);
    Random& random = battle_.game().random();
    view_.showEffect(key, {random.real(-0.3 * width, 0.3 * width), random.real(height / 3, height * 7 / 8)});
}

void Monster::showHpBar(bool shown) {
    // Damage steps ask for the bar right after a hurt that may have been fatal, and this check
    // keeps it hidden then.
    view_.showHpBar(shown && !isDead());
}

void Monster::strike() {
    Game& game = battle_.game();
    const std::vector<Role*>& party = battle_.getEntityManager().getFightRoleList();
    std::vector<Role*> exposed = membersIn(BattleRow::front, party);
    if (exposed.empty()) {
        exposed = membersIn(BattleRow::back, party);
        if (exposed.empty()) {
            // Nobody is left to strike, and the pick below needs at least one candidate.
            return;
        }
        game.reseedFromClock();
    }
    const Role& target = *exposed[game.random().index(exposed.size())];
    // The damage is settled here with the target's present defence, and the message carries only
    // the amount.
    game.Dispatch().dispatchMessage(id, target.id, StateEnum::hurt{strikeDamage(row_.atk, target.getDefense())});
}

void Monster::advance(double pixels) {
    if (const std::optional<int> units = distance()) {
        // At distance GDistance the scale is startScale_, at 0 it is 1. Starting from 0.4, halfway
        // gives 0.5 * 0.6 + 0.4 = 0.7.
        scale_ = (1 - static_cast<double>(*units) / GDistance) * (1 - startScale_) + startScale_;
        position_.y -= pixels;
    }
}

double Monster::walkSpeed() const {
    // Speed 2 halves the 40 seconds to 20 for the corridor, and the step length turns pixels a
    // second into pixels a tick. A pushed monster has pace 0, so its walk doesn't work against the
    // push.
    return kCombatStepSeconds * corridor::kHeightPixels / (kSlowestWalkSeconds / row_.speed) * pace();
}

void Monster::show() {
    view_.showState(position_, scale_, hp_ / row_.hp * 100);
}

} // namespace tolvane
