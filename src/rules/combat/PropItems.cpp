/*
 * Runs one used item from its trigger to its end. An area item starts on creation, a trap waits
 * for a monster to step in, and an item for a single target looks for it on its first tick. After
 * that each tick runs the emitters that are left, and once none remain the item reports itself
 * over.
 */
#include "rules/combat/PropItems.h"

#include "rules/combat/Battle.h"

#include <algorithm>

namespace tolvane {
namespace {

// The view gets one duration for the whole effect, so the longest counts: burning for 3 and
// slowing for 5 gives 5. A missing time counts as 0.
double longestZoneSeconds(const ItemRow& item) {
    return std::max({item.burning_range_time.value_or(0), item.retard_range_time.value_or(0),
                     item.bleed_range_time.value_or(0), item.unconscious_range_time.value_or(0)});
}

} // namespace

PropItems::PropItems(Battle& battle, const ItemRow& item, Vec2 point)
    : battle_(battle), item_(item), pos_(point), tEntity_(emittersOf(item, point)) {
    if (item.item_use_type == ItemUseType::trap) {
        removeTrap_ = battle.view().addTrap(item, point);
    } else if (item.item_use_type != ItemUseType::singleTarget) {
        battle.view().addItemEffect(item, point, longestZoneSeconds(item));
        start();
    }
    // There is no break, so among overlapping monsters the last in id order is taken. A trap or a
    // single-target item that finds its own target later replaces this one.
    for (const auto& [id, monster] : battle.getEntityManager().monsters()) {
        if (monster.getCollisionRect().contains(point)) {
            targetId_ = id;
        }
    }
}

void PropItems::Update() {
    if (!startFlag_) {
        if (item_.item_use_type == ItemUseType::trap) {
            awaitVictim();
        } else {
            pickTarget();
        }
    } else if (tEntity_.empty()) {
        clearFlag_ = true;
        // Only a trap has this callback, and calling an empty std::function would throw.
        if (removeTrap_) {
            removeTrap_();
        }
    } else {
        for (Emitter& emitter : tEntity_) {
            emitter.Execute(battle_, targetId_);
        }
        // Finished emitters go after the loop, so that it doesn't lose its place. The item itself
        // is over one tick after its last emitter.
        std::erase_if(tEntity_, [](const Emitter& emitter) { return emitter.clear(); });
    }
}

void PropItems::start() {
    startFlag_ = true;
    battle_.playSound(item_.sound_use);
}

void PropItems::awaitVictim() {
    const Rect area = Rect::centredOn(pos_, item_.collision_wh.value());
    for (const auto& [id, monster] : battle_.getEntityManager().monsters()) {
        // The feet must be inside, not just some part of the figure. The first such monster by id
        // springs the trap.
        if (area.contains(monster.position())) {
            targetId_ = id;
            start();
            return;
        }
    }
}

void PropItems::pickTarget() {
    startFlag_ = true; // also when nobody is there any more
    const EntityManager& entities = battle_.getEntityManager();
    if (item_.use_aims == UseAims::member) {
        if (const Role* member = entities.memberAt(pos_)) {
            targetId_ = member->id;
            // The flag is already set, so here this adds the sound, which stays silent when no
            // target is found.
            start();
        }
    } else if (const Monster* monster = entities.monsterAt(pos_)) {
        targetId_ = monster->id;
        if (item_.belt_res) {
            // The view counts from the feet: a point at (320, 650) on a monster at (300, 500)
            // becomes (20, 150).
            monster->view().showEffect(*item_.belt_res, pos_ - monster->position());
        }
        start();
    }
}

} // namespace tolvane
