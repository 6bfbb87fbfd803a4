/*
 * Translates an item's effect columns into emitters and sends their messages step by step. An
 * emitter holds a message, perhaps a band of the corridor and perhaps a duration. The band decides
 * whether monsters inside it or one given target receive the message, and the duration whether it
 * is sent once or repeatedly. An emitter without a message stands for an effect that the item
 * lacks, and is cleared at its first Execute().
 */
#include "rules/combat/Emitter.h"

#include "rules/Game.h"
#include "rules/combat/Battle.h"
#include "rules/combat/Corridor.h"

namespace tolvane {
namespace {

using Number = std::optional<double>;

Emitter single(EntityMessage message) {
    return {std::move(message), std::nullopt, std::nullopt};
}

Emitter blast(EntityMessage message, Vec2 point, double range) {
    return {std::move(message), corridor::effectBand(point, range), std::nullopt};
}

/// A zone where the item names a zone time, else one message to the target if the item has the effect at all.
Emitter zoneOrSingle(EntityMessage message, Vec2 point, Number range, Number zoneSeconds, bool hasSingleForm) {
    if (zoneSeconds) {
        // A zone without a range gets a band of no height.
        return {std::move(message), corridor::effectBand(point, range.value_or(0)), zoneSeconds};
    }
    return hasSingleForm ? single(std::move(message)) : Emitter{};
}

Emitter Repel(const ItemRow& item, Vec2 point) {
    const StateEnum::repel message{item.repel_distance.value_or(0)};
    return item.repel_range ? blast(message, point, *item.repel_range) : Emitter{};
}

Emitter Burning(const ItemRow& item, Vec2 point) {
    const StateEnum::burning message{item.burning_time.value_or(0), item.burning_damage.value_or(0)};
    // Burning has no single form, so an item with burning damage but no zone time gives an empty
    // emitter.
    return zoneOrSingle(message, point, item.burning_range, item.burning_range_time, false);
}

Emitter Explosion(const ItemRow& item, Vec2 point) {
    const StateEnum::bomb message{item.explosion_damage.value_or(0)};
    // The range takes precedence: an item with both range and damage hits the band once, and the
    // target gets no message of its own.
    if (item.explosion_range) {
        return blast(message, point, *item.explosion_range);
    }
    return item.explosion_damage ? single(message) : Emitter{};
}

Emitter Retard(const ItemRow& item, Vec2 point) {
    const StateEnum::slowdown message{item.retard_time.value_or(0), item.retard_percentage.value_or(0)};
    return zoneOrSingle(message, point, item.retard_range, item.retard_range_time,
                        item.retard_time && item.retard_percentage);
}

Emitter Unconscious(const ItemRow& item, Vec2 point) {
    const StateEnum::unconscious message{item.unconscious_time.value_or(0)};
    return zoneOrSingle(message, point, item.unconscious_range, item.unconscious_range_time,
                        item.unconscious_time.has_value());
}

Emitter Bleed(const ItemRow& item, Vec2 point) {
    const StateEnum::bleed message{item.bleed_time.value_or(0), item.bleed_damage.value_or(0)};
    return zoneOrSingle(message, point, item.bleed_range, item.bleed_range_time, item.bleed_time && item.bleed_damage);
}

/// Each message of a timed heal starts the receiver's treatment anew, so it heals for about twice its time.
Emitter Treatment(const ItemRow& item) {
    if (!item.treatment_effect) {
        return {};
    }
    const StateEnum::treat message{static_cast<double>(*item.treatment_effect), item.treatment_time};
    // Having no band, a heal needs a target id. With a treatment time it is repeated until that
    // runs out, otherwise it is sent once.
    return {message, std::nullopt, item.treatment_time};
}

} // namespace

std::vector<Emitter> emittersOf(const ItemRow& item, Vec2 point) {
    return {Repel(item, point),       Burning(item, point), Explosion(item, point), Retard(item, point),
            Unconscious(item, point), Bleed(item, point),   Treatment(item)};
}

void Emitter::Execute(Battle& battle, std::optional<int> targetId) {
    // Time is added before the check, so the step that reaches the limit sends nothing. If a step
    // were 0.25 seconds, a zone of 1 second would send three times and end on the fourth step.
    elapsed_ += kCombatStepSeconds;
    if (!message_ || (!band_ && !targetId) || (seconds_ && elapsed_ >= *seconds_)) {
        clear_ = true;
        return;
    }
    const MessageDispatcher& dispatch = battle.game().Dispatch();
    if (band_) {
        for (const auto& [id, monster] : battle.getEntityManager().monsters()) {
            // The band is tested afresh at each step against the monster's position, so one that
            // walks in later is reached and one that has left is not.
            if (band_->contains(monster.position())) {
                dispatch.dispatchMessage(std::nullopt, id, *message_);
            }
        }
    } else {
        dispatch.dispatchMessage(std::nullopt, *targetId, *message_);
    }
    // Without a duration the emitter is done after this one sending.
    clear_ = !seconds_;
}

} // namespace tolvane
