/*
 * Picks the next errand at the campsite from the state of the game and hands it to the steward.
 * Each call of runErrand tries the errands in a fixed order and stops after the first that acts,
 * so a caller repeats it until it answers false. Clearing the pack comes first, because collecting
 * products and fetching goods need free grids. The hours to the tide shift the choices: close to
 * it the pack may be filled up, defenders are posted and people are kept back from expeditions.
 */
#include "playthrough/player/CampRoutine.h"

#include "playthrough/player/Goods.h"
#include "playthrough/player/Packer.h"
#include "rules/camp/Crafting.h"
#include "rules/camp/Expeditions.h"

namespace tolvane {
namespace {

constexpr int kFoodMission = 2, kWaterMission = 3;
/// As many as the guide advises.
constexpr int kDefenders = 4;
/// An expedition is away for a day, and rests for another.
constexpr int kLastDepartureHours = 50;
// Within this many hours of the tide, defenders are posted and the pack's spare grids may be used.
constexpr int kLastHours = 12;
constexpr int kGridsKeptFree = 5;
/// Of food, and of water.
constexpr int kPointsCarried = 400;

} // namespace

// The tide falls half a day before the end of its day: for day 3 that is 2.5 days after the
// clock's zero. The result turns negative once that time has passed.
int minutesToTide(const Game& game) {
    const TimeSystemManager& clock = game.clock();
    return clock.nextTideDay() * clock.getPreDaySecondNum() - clock.getPreDaySecondNum() / 2 - clock.getTime();
}

bool CampRoutine::runErrand() {
    return unload() || collectProducts() || welcomeExpedition() || takeProvisions() || postDefenders() ||
           sendExpedition();
}

// True for rounds that a member's weapon1 fires, items that another item's use_retum names, the
// saw, bandages, and food or drink. Rounds for a gun in another slot count as ballast.
bool CampRoutine::belongsInPack(int id) const {
    const Tables& tables = game_.tables();
    const auto fires = [&](const std::optional<ItemStack>& piece) {
        return piece && tables.GEquipmentData.at(piece->id).bullet == id;
    };
    for (const RoleData& member : game_.party().getFightRoleData()) {
        if (fires(member.getWearEquipmentData()[WearSlot::weapon1])) {
            return true;
        }
    }
    for (const ItemRow& item : tables.GItemData) {
        if (item.use_retum == id) {
            return true;
        }
    }
    return id == goods::kSaw || id == goods::kBandage ||
           kHunger.pointsIn(tables, id) + kThirst.pointsIn(tables, id) > 0;
}

// Gives one id per stack, so an item in two stacks is listed twice.
std::vector<int> CampRoutine::ballast() const {
    std::vector<int> ids;
    for (const ItemStack& stack : game_.pack().getData()) {
        if (!belongsInPack(stack.id)) {
            ids.push_back(stack.id);
        }
    }
    return ids;
}

bool CampRoutine::unload() {
    const std::vector<int> ids = ballast();
    // Asks for a free warehouse grid per stack, even where stacks might merge, so that the whole
    // load is sure to fit.
    if (ids.empty() || game_.warehouse().freeGrids() < std::ssize(ids)) {
        return false;
    }
    steward_.store(ids);
    return true;
}

// Fetches one kind of goods per call and returns at once, so the loop doesn't go on over a
// warehouse that the fetch has changed.
bool CampRoutine::takeProvisions() {
    for (const ItemStack& stack : game_.warehouse().getData()) {
        const bool hasRoom = game_.pack().freeGrids() > (hoursToTide() < kLastHours ? 0 : kGridsKeptFree);
        const auto stills = [&](const Need& need) { return need.pointsIn(game_.tables(), stack.id) > 0; };
        const auto isShortOf = [&](const Need& need) {
            return stills(need) && need.pointsIn(game_.tables(), game_.pack()) < kPointsCarried &&
                   game_.pack().freeGrids() > 0;
        };
        const bool isProvision = stills(kHunger) || stills(kThirst);
        // Food and drink are limited by points, and may use the grids kept free; other useful
        // goods may not, until the last hours.
        if (isProvision ? isShortOf(kHunger) || isShortOf(kThirst) : belongsInPack(stack.id) && hasRoom) {
            steward_.fetch({{stack.id, game_.party().getDataNumFromPackAndWareForId(stack.id)}});
            return true;
        }
    }
    return false;
}

bool CampRoutine::collectProducts() {
    for (const Building building : {Building::kitchen, Building::workshop}) {
        const std::vector<MakeQueueEntry>& queue = queueOf(game_, building);
        for (std::size_t position = 0; position < queue.size(); ++position) {
            // A finished entry stays in its queue until the pack has a free grid for each of its
            // parts.
            if (minutesLeft(game_, queue[position]) == 0 && game_.pack().freeGrids() >= std::ssize(queue[position])) {
                steward_.collect(building, position);
                return true;
            }
        }
    }
    return false;
}

bool CampRoutine::welcomeExpedition() {
    for (const ExpeditionRecord& expedition : game_.data().dispatchData) {
        // A returned expedition waits until the warehouse can take its whole yield.
        if (minutesLeft(game_, expedition) == 0 &&
            hasRoomFor(game_.warehouse(), game_.tables().GDespatchData.at(expedition.id).resources)) {
            steward_.welcomeExpedition();
            return true;
        }
    }
    return false;
}

bool CampRoutine::postDefenders() {
    // Tops the posts up to four: with 1 posted and 5 idle, 3 go. With enough posted this is zero
    // or less, and nothing happens.
    const int people = std::min(game_.data().idlePeople, kDefenders - game_.data().defenseData.peopleValue);
    if (hoursToTide() >= kLastHours || people <= 0) {
        return false;
    }
    steward_.postDefenders(people);
    return true;
}

bool CampRoutine::sendExpedition() {
    const Tables& tables = game_.tables();
    // Goes for whichever is scarcer in pack and warehouse together; a tie goes to food.
    const bool lacksFood = kHunger.pointsInStore(game_) <= kThirst.pointsInStore(game_);
    const DespatchRow& mission = tables.GDespatchData.at(lacksFood ? kFoodMission : kWaterMission);
    const GameData& data = game_.data();
    // Near the tide, the defenders still missing are set aside: with 1 posted, 3 of the idle
    // people don't count for the mission.
    const int keptBack = hoursToTide() < kLastDepartureHours ? kDefenders - data.defenseData.peopleValue : 0;
    if (!data.dispatchData.empty() || data.idlePeople - keptBack < mission.need_pop) {
        return false;
    }
    const KitchenRecord& kitchen = data.kitMakeQueue;
    // The kitchen pays for the journey. While it is short, one stocking is the whole errand, and a
    // later call sends the expedition; food is topped up before water.
    if (kitchen.storageFood < mission.food_water.food || kitchen.storageWater < mission.food_water.water) {
        return stockKitchen(kitchen.storageFood, mission.food_water.food, &ItemRow::food_conversion) ||
               stockKitchen(kitchen.storageWater, mission.food_water.water, &ItemRow::water_conversion);
    }
    steward_.sendExpedition(mission.id);
    return true;
}

bool CampRoutine::stockKitchen(int stored, int wanted, std::optional<int> ItemRow::*conversion) {
    for (const ItemStack& stack : game_.pack().getData()) {
        const int points = G_GET_ATTR(game_.tables(), stack, conversion).value_or(0);
        if (points > 0 && stored < wanted) {
            // Rounds up, so that the last unit covers the rest: with 10 stored, 25 wanted and 4
            // points a unit, (15 + 3) / 4 gives 4 units. A smaller stack goes in whole, and the
            // next call carries on.
            steward_.stockKitchen({stack.id, std::min(stack.num, (wanted - stored + points - 1) / points)});
            return true;
        }
    }
    return false;
}

// Part hours are dropped, so the last hour before the tide counts as 0.
int CampRoutine::hoursToTide() const {
    return minutesToTide(game_) / game_.clock().getPreHourSecondNum();
}

} // namespace tolvane
