/*
 * Plays a running fight through its buttons and reports how it went. The loop in fight steps the
 * session and, at intervals set by the pace, looks at the members and acts for at most one of
 * them. Meanwhile countFrame hangs on the session's frame hook and adds up time and lost hit
 * points, which the loop reads back to decide when to look again. Belt items are used only where
 * whomToHeal or whereToThrow finds a target.
 */
#include "playthrough/player/Fighter.h"

#include "rules/combat/Aiming.h"
#include "rules/combat/Corridor.h"
#include "screens/combat/MainScene.h"
#include "support/Fighting.h"

namespace tolvane {
namespace {

// In fight seconds; a fight that reaches this is reported as an error.
constexpr double kLongestFightSeconds = 600;
constexpr double kBadlyHurtShare = 0.5;
/// A throw must do the harm of this many full hits.
constexpr double kWorthwhileHits = 2.5;
// A target with this much left is worth a throw even when it stands alone.
constexpr double kBossHp = 1000;

// An explosion's damage counts once; without one, burning counts as damage times duration, so 20
// for 5 seconds is 100. An item with neither gives 0.
double damageOf(const ItemRow& bomb) {
    return bomb.explosion_damage.value_or(bomb.burning_damage.value_or(0) * bomb.burning_range_time.value_or(0));
}

} // namespace

// Throws if the current scene isn't a fight, or if no fight is on record.
Fighter::Fighter(Session& session, FightPace pace)
    : session_(session), scene_(dynamic_cast<MainScene&>(session.scene())), pace_(pace) {
    report_.against = session.game().mapEvents().getFightZombieData().value();
    report_.day = session.game().clock().getCurTime().day;
}

FightReport Fighter::fight() {
    const auto usualFrame = session_.aroundEachFrame;
    // Wraps the hook rather than counting in the loop below, so frames that pass during a tap are
    // counted too. The wrapper refers to locals, so the old hook must be back before this returns.
    session_.aroundEachFrame = [&](const auto& step) {
        usualFrame(step);
        countFrame();
    };
    for (double nextLook = 0; !scene_.isOver() && report_.seconds < kLongestFightSeconds; session_.step()) {
        // Pushes the first look ahead until someone is hurt, so a newcomer acts 3 seconds after
        // the first blow. An infinite reaction time never lets a look happen.
        if (pace_.waitsForTheFirstBlow && report_.hpLost == 0) {
            nextLook = report_.seconds + pace_.reactionSeconds;
        }
        if (report_.seconds < nextLook) {
            continue;
        }
        // A copy, since a member may fall while the player is busy.
        for (Role* member : std::vector{scene_.battle().getEntityManager().getFightRoleList()}) {
            // One action per look, as a person has one pair of hands.
            if (swapEmptyGun(*member) || useBelt(*member)) {
                break;
            }
        }
        nextLook = report_.seconds + pace_.reactionSeconds;
    }
    session_.aroundEachFrame = usualFrame;
    if (!scene_.isOver()) {
        throw std::runtime_error{"the fight doesn't end"};
    }
    report_.isWon = scene_.battle().zombleTotalNum() <= 0;
    // Goes by the hit points of the last counted frame, where the fallen stand at exactly 0.
    report_.fallen = static_cast<int>(std::count(lastHp_.begin(), lastHp_.end(), 0));
    return report_;
}

void Fighter::countFrame() {
    if (scene_.isOver()) {
        return;
    }
    report_.seconds += kFrameSeconds;
    for (const RoleData& member : session_.game().party().getFightRoleData()) {
        const double hp = member.getAttribute().hp;
        // Only drops count: 80 to 65 adds 15, and healing to 90 adds nothing. The first frame
        // rises from 0, so it adds nothing either.
        report_.hpLost += std::max(0.0, std::exchange(lastHp_[member.position()], hp) - hp);
    }
}

bool Fighter::swapEmptyGun(Role& member) {
    const BulletLogic& weapons = member.weapons();
    const auto isUseful = [&](const WeaponCopy* weapon) {
        // A weapon without a bullet type can't run dry; a gun is useful while it has rounds in the
        // clip or the pool.
        return weapon && (!weapon->bullet || weapon->cur_gun_clip > 0 || weapons.roundsInPool(*weapon) > 0);
    };
    // Without a better spare the swap is pointless, so the tap comes last.
    return !isUseful(weapons.getCurWeapon()) && isUseful(weapons.getSpareWeapon()) &&
           tryTap(receivers::PlayerUICtr(member.survivor().id()) + "/yaodaiIcon");
}

bool Fighter::useBelt(Role& member) {
    if (!member.survivor().beltCapacity()) {
        return false;
    }
    const std::vector<ItemStack>& belt = member.survivor().getBeltData();
    for (std::size_t index = 0; index < belt.size(); ++index) {
        const ItemRow& item = session_.game().tables().GItemData.at(belt[index].id);
        if (member.beltCdTimeData().at(item.id).isCooling()) {
            continue;
        }
        // An item with a throwing distance is aimed at monsters, any other at a member to heal.
        // Without a target the next item gets its chance.
        const std::optional<Vec2> aim = item.use_distance ? whereToThrow(item) : whomToHeal(item);
        if (!aim) {
            continue;
        }
        // The first tap opens the belt, the second picks the item by its place, counted from 1.
        if (tryTap(receivers::PlayerUICtr(member.survivor().id()) + "/yaodaiBtn") &&
            tryTap("beltItem" + std::to_string(index + 1))) {
            session_.tapAt(*aim);
            ++report_.beltItemsUsed;
        }
        // Answers true even if a tap failed, which ends this look; another is due after the
        // reaction time.
        return true;
    }
    return false;
}

std::optional<Vec2> Fighter::whomToHeal(const ItemRow& medicine) const {
    for (const Role* member : scene_.battle().getEntityManager().getFightRoleList()) {
        const RoleAttributes& role = member->getAttributeData();
        // Takes the first member below half, not the worst off.
        if (medicine.treatment_effect && role.hp < role.fullhp * kBadlyHurtShare) {
            return member->getRoleRect().centre();
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Fighter::whereToThrow(const ItemRow& bomb) const {
    std::optional<Vec2> best;
    double mostHarm = 0;
    for (const Monster* monster : monstersOf(scene_)) {
        // A little above the feet, which at the front line stand just outside the corridor.
        const Vec2 point = monster->position() + Vec2{0, 6};
        const double harm = harmAround(*monster, bomb);
        // With a bomb of 100 the bar is 250, so two victims can never reach it, and three healthy
        // ones can.
        const bool isWorthwhile = harm >= kWorthwhileHits * damageOf(bomb) || monster->hp() >= kBossHp;
        // Since harm must beat 0, an item without damage is never thrown. On a tie the earlier
        // monster stays the target.
        if (isWorthwhile && harm > mostHarm && aimedPoint(scene_.battle().getEntityManager(), bomb, point)) {
            best = point;
            mostHarm = harm;
        }
    }
    return best;
}

double Fighter::harmAround(const Monster& target, const ItemRow& bomb) const {
    const Rect blast =
        corridor::effectBand(target.position(), bomb.explosion_range.value_or(bomb.burning_range.value_or(0)));
    double harm = 0;
    for (const Monster* monster : monstersOf(scene_)) {
        if (!monster->isDead() && blast.contains(monster->position())) {
            // Harm beyond a monster's last hit point is wasted and doesn't count: a bomb of 100 on
            // 30, 80 and 150 does 210.
            harm += std::min(monster->hp(), damageOf(bomb));
        }
    }
    return harm;
}

bool Fighter::tryTap(const std::string& widget) {
    if (scene_.isOver() || !session_.canTap(widget)) {
        return false;
    }
    session_.tap(widget);
    // The tap itself may let the fight end, so the answer tells whether a next touch still makes
    // sense.
    return !scene_.isOver();
}

} // namespace tolvane
