/*
 * Takes an expedition from its limits through departure and reckoning to settlement. Departure
 * fixes the outfit, end time and success rate in a record, and the later steps work from that
 * record and the mission's table row. Reckoning changes nothing at the campsite: its result has to
 * be passed on to settle, which applies that one roll. Departure and settlement both save as their
 * last step, once supplies, people and records agree.
 */
#include "rules/camp/Expeditions.h"

#include "rules/Game.h"
#include "rules/camp/Materials.h"

#include <algorithm>

namespace tolvane {

bool OutfitLimits::allow(const Outfit& outfit) const {
    // The pointer to member lets one check serve all four shares. Both ends of a range are
    // allowed.
    const auto isWithin = [&](int Outfit::*share) {
        return least.*share <= outfit.*share && outfit.*share <= most.*share;
    };
    return isWithin(&Outfit::people) && isWithin(&Outfit::weapon) && isWithin(&Outfit::food) &&
           isWithin(&Outfit::water);
}

// Weapon is named in neither limit and so is 0 in both, which rules out an outfit with any
// weapons. When the campsite has less than the mission needs, most lies below least and no outfit
// passes.
OutfitLimits outfitLimits(const Game& game, const DespatchRow& mission) {
    const GameData& data = game.data();
    // The weapons stay at the defence post.
    return {.least = {.people = mission.need_pop, .food = mission.food_water.food, .water = mission.food_water.water},
            .most = {.people = data.idlePeople,
                     .food = data.kitMakeQueue.storageFood,
                     .water = data.kitMakeQueue.storageWater}};
}

int successRate(const Game& game, const DespatchRow& mission, const Outfit& outfit) {
    if (!outfitLimits(game, mission).allow(outfit)) {
        return 0;
    }
    return outfit.people * mission.pop_success + outfit.weapon * mission.arms_success;
}

std::optional<ExpeditionRecord> depart(Game& game, const DespatchRow& mission, const Outfit& outfit) {
    if (!outfitLimits(game, mission).allow(outfit)) {
        return std::nullopt;
    }

    const TimeSystemManager& clock = game.clock();
    // The rate is worked out before people and supplies leave. Afterwards the limits would be
    // tighter and could turn the same outfit down, giving a rate of 0.
    ExpeditionRecord expedition{.id = mission.id,
                                .name = mission.name,
                                .people = outfit.people,
                                .weapon = outfit.weapon,
                                .food = outfit.food,
                                .water = outfit.water,
                                .endTime = clock.getTime() + mission.time * clock.getPreDaySecondNum(),
                                .successRate = successRate(game, mission, outfit)};
    game.data().kitMakeQueue.storageFood -= outfit.food;
    game.data().kitMakeQueue.storageWater -= outfit.water;
    game.campsite().dispatchPeople(outfit.people);
    game.campsite().storageDispatchDate(expedition);
    game.save();
    return expedition;
}

int minutesLeft(const Game& game, const ExpeditionRecord& expedition) {
    return std::max(0, expedition.endTime - game.clock().getTime());
}

Settlement reckon(Game& game, const ExpeditionRecord& expedition) {
    // Everyone eats one point of food and drinks one of water a day.
    const int need = game.tables().GDespatchData.at(expedition.id).time * expedition.people;
    // Rolls start at 1, so a rate of 0 can't win. Supplies count separately: 4 people on a 3-day
    // mission need 12 food, and with 10 they eat all 10 and fail even on a lucky roll.
    const bool isLucky = game.random().between(1, 100) <= expedition.successRate;
    return {.expedition = expedition,
            .eaten = {std::min(expedition.food, need), std::min(expedition.water, need)},
            .isSuccess = isLucky && expedition.food >= need && expedition.water >= need};
}

bool settle(Game& game, const Settlement& settlement) {
    const ExpeditionRecord& expedition = settlement.expedition;
    const std::vector<IdCount>& rewards = game.tables().GDespatchData.at(expedition.id).resources;
    // Checked before anything moves, so a refused settlement can be tried again once there is
    // room.
    if (!hasRoomFor(game.warehouse(), rewards)) {
        return false;
    }

    // reckon caps what is eaten at what was taken, so this can't go negative: 15 taken and 12
    // eaten brings 3 back.
    game.data().kitMakeQueue.storageFood += expedition.food - settlement.eaten.food;
    game.data().kitMakeQueue.storageWater += expedition.water - settlement.eaten.water;
    game.campsite().dispatchEndPeople(expedition.people, settlement.isSuccess);
    // The settlement holds its own copy of the record, so `expedition` stays valid after this
    // removal.
    game.campsite().removeDispatchData(expedition.id);
    for (const auto& [id, num] : rewards) {
        game.warehouse().addData(ItemStack::fromRow(game.tables(), id), num);
    }
    game.save();
    return true;
}

} // namespace tolvane
