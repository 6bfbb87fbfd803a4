/*
 * Runs the building queues and hand-crafting as pairs of calls: the first takes the materials, the
 * second hands over the products. Functions that can refuse make all their checks before their
 * first change. A queue entry carries its products, end time and people, so collecting it doesn't
 * need the recipe again.
 */
#include "rules/camp/Crafting.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {
namespace {

// A template, so that one body serves const and mutable data alike. Any building but the kitchen
// gets the workshop's queue.
template <class Data>
auto& queueIn(Data& data, Building building) {
    return building == Building::kitchen ? data.kitMakeQueue.queue : data.workHouseQueue.queue;
}

} // namespace

const std::vector<MakeQueueEntry>& queueOf(const Game& game, Building building) {
    return queueIn(game.data(), building);
}

int queueLength(const Game& game, Building building) {
    return game.campsite().rowOf(building).work.value_or(0);
}

int minutesLeft(const Game& game, const MakeQueueEntry& entry) {
    // The items of an entry share one endTime, so the first speaks for all; the entry must not be
    // empty.
    return std::max(0, entry.front().endTime - game.clock().getTime());
}

std::optional<MakeRefusal> queueRecipe(Game& game, Building building, const FormulaRow& recipe, ChosenFrom chosenFrom) {
    const bool hasMaterials = canPay(game, materialsOf(recipe), Supply::packAndWarehouse);
    if (!hasMaterials && chosenFrom == ChosenFrom::allRecipes) {
        return MakeRefusal::materials;
    }
    if (game.data().idlePeople < recipe.use_pop) {
        return MakeRefusal::idlePeople;
    }
    if (!hasMaterials) {
        return MakeRefusal::materials;
    }
    // This reserves nothing. The pack may fill up while the entry is in the making, so
    // collectEntry checks again.
    if (!hasRoomFor(game.pack(), productsOf(recipe))) {
        return MakeRefusal::packRoom;
    }
    if (std::ssize(queueOf(game, building)) >= queueLength(game, building)) {
        return MakeRefusal::queueRoom;
    }

    pay(game, materialsOf(recipe), Supply::packAndWarehouse);
    MakeQueueEntry& entry = queueIn(game.data(), building).emplace_back();
    for (const auto& [id, num] : productsOf(recipe)) {
        // Each item carries the recipe's whole people count, not a share of it. It counts once per
        // entry, which is why collectEntry frees only the front item's people.
        entry.push_back(
            {.id = id, .num = num, .endTime = game.clock().getTime() + recipe.use_time, .people = recipe.use_pop});
    }
    game.campsite().usePeople(recipe.use_pop);
    return std::nullopt;
}

std::optional<MakeRefusal> collectEntry(Game& game, Building building, std::size_t position) {
    std::vector<MakeQueueEntry>& queue = queueIn(game.data(), building);
    const MakeQueueEntry& entry = queue.at(position);
    if (minutesLeft(game, entry) > 0) {
        return MakeRefusal::notDone;
    }
    std::vector<IdCount> products;
    for (const MakeQueueItem& item : entry) {
        products.push_back({item.id, item.num});
    }
    if (!hasRoomFor(game.pack(), products)) {
        return MakeRefusal::packRoom;
    }

    addToPack(game, products);
    // Has to come before the erase, which leaves `entry` dangling.
    game.campsite().useEndPeople(entry.front().people);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(position));
    return std::nullopt;
}

std::optional<MakeRefusal> beginHandCraft(Game& game, const FormulaRow& recipe) {
    if (!canPay(game, materialsOf(recipe), Supply::pack)) {
        return MakeRefusal::materials;
    }
    if (!hasRoomFor(game.pack(), productsOf(recipe))) {
        return MakeRefusal::packRoom;
    }
    pay(game, materialsOf(recipe), Supply::pack);
    return std::nullopt;
}

void finishHandCraft(Game& game, const FormulaRow& recipe) {
    // The products go in before time passes, so that the save made on the way includes them.
    addToPack(game, productsOf(recipe));
    game.spendTime(recipe.use_time);
}

} // namespace tolvane
