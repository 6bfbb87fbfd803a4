/*
 * Moves whole stacks out of the pack into a record of its own, then turns them into points or puts
 * them back. The record is filled by stage(), and commit() and giveBack() both leave it empty, so
 * one object can serve several rounds. Points go to the stored food and water or to the weapon
 * value in the game's data, up to a cap read from the building's current row.
 */
#include "rules/camp/Staging.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int kStagingCells = 1000;

} // namespace

Staging::Staging(Game& game, Target target)
    : game_(game),
      target_(target),
      record_{.gridNum = kStagingCells},
      store_(game.tables(), record_, {.stacking = &ItemRow::backpack_stacking, .isSorted = false}) {}

bool Staging::accepts(const ItemStack& stack) const {
    const Tables& tables = game_.tables();
    if (target_ == Target::weapons) {
        return G_GET_ATTR(tables, stack, &GoodsRow::arms_conversion).has_value();
    }
    // The kitchen wants both conversions present, so an item that lists only one of them is turned
    // down.
    return G_GET_ATTR(tables, stack, &ItemRow::food_conversion) &&
           G_GET_ATTR(tables, stack, &ItemRow::water_conversion);
}

void Staging::stage(ItemStack stack) {
    game_.pack().removeDataForId(stack.id, stack.num);
    record_.data.push_back(stack);
}

std::vector<LostVessel> Staging::commit() {
    std::vector<LostVessel> lost;
    for (const ItemStack& stack : record_.data) {
        if (const auto vessel = returnVessels(game_, stack)) {
            lost.push_back(*vessel);
        }
    }
    addPoints();
    record_.data.clear();
    return lost;
}

void Staging::giveBack() {
    for (const ItemStack& stack : record_.data) {
        game_.pack().addData(stack, stack.num);
    }
    record_.data.clear();
}

void Staging::addPoints() {
    const auto add = [this](int& points, auto conversion, int cap) {
        for (const ItemStack& stack : record_.data) {
            points += G_GET_ATTR(game_.tables(), stack, conversion).value_or(0) * stack.num;
        }
        // Clamped once, after all stacks are summed: 95 points and 3 units worth 4 each make 107,
        // which a cap of 100 cuts to 100.
        points = std::min(points, cap);
    };
    GameData& data = game_.data();
    if (target_ == Target::weapons) {
        add(data.defenseData.weaponValue, &GoodsRow::arms_conversion, weaponCap(game_));
    } else {
        add(data.kitMakeQueue.storageFood, &ItemRow::food_conversion, kitchenCap(game_).food);
        add(data.kitMakeQueue.storageWater, &ItemRow::water_conversion, kitchenCap(game_).water);
    }
}

FoodWater kitchenCap(const Game& game) {
    // A row without a capacity gives a default FoodWater, to which addPoints() then clamps the
    // stock.
    return game.campsite().rowOf(Building::kitchen).kitchen_capacity.value_or(FoodWater{});
}

int weaponCap(const Game& game) {
    return game.campsite().rowOf(Building::defense).weapon_capacity.at(0);
}

} // namespace tolvane
