/*
 * Finds the next step towards a stock of goods: gather it, get a missing material, or make it. The
 * search goes down through the recipes and stops at the first step that does something, so a
 * caller repeats the call until it returns false. Progress isn't stored; each call counts the
 * goods and the queues afresh.
 */
#include "playthrough/player/Supplier.h"

#include "rules/camp/Crafting.h"

namespace tolvane {

bool Supplier::obtain(IdCount wanted) {
    const auto isEnough = [&] { return stockAndOrders(wanted.id) >= wanted.num; };
    if (isEnough()) {
        return false;
    }
    if (gather([&](int id) { return id == wanted.id ? 1 : 0; }, isEnough)) {
        return true;
    }
    const FormulaRow* recipe = session_.game().tables().GMapMakeData.find(wanted.id);
    if (recipe == nullptr) {
        return false;
    }
    // A material that is covered, or can't be had, returns false and the loop moves on. The
    // amounts are those of one making, whatever number is wanted.
    for (const IdCount material : materialsOf(*recipe)) {
        if (obtain(material)) {
            return true;
        }
    }
    return make(*recipe);
}

bool Supplier::make(const FormulaRow& recipe) {
    Game& game = session_.game();
    // One free grid for each material and each product: two materials and one product need 3.
    // Making by hand may first bring the materials into the pack.
    const int gridsNeeded = static_cast<int>(recipe.materials.size() + recipe.result_item.size());
    if (!canPay(game, materialsOf(recipe), Supply::packAndWarehouse) || game.pack().freeGrids() < gridsNeeded) {
        return false;
    }
    const bool campCanHelp = game.data().idlePeople >= recipe.use_pop &&
                             std::ssize(queueOf(game, recipe.use_room)) < queueLength(game, recipe.use_room);
    if (campCanHelp && traveller_.isInCamp()) {
        Steward{session_}.queueRecipe(recipe);
    } else if (isMakeable(game, recipe, MakeType::map)) {
        Packer{session_}.makeByHand(recipe.id);
    } else if (traveller_.isInCamp()) {
        Steward{session_}.fetch(materialsOf(recipe));
        Packer{session_}.makeByHand(recipe.id);
    } else {
        // The walk is the whole step. The making is left to a later call.
        traveller_.goToCamp();
    }
    return true;
}

bool Supplier::forage(const Need& need, int points) {
    const Game& game = session_.game();
    return gather([&](int id) { return need.pointsIn(game.tables(), id); },
                  [&] { return need.pointsIn(game.tables(), game.pack()) >= points; });
}

bool Supplier::gather(const Worth& worth, const std::function<bool()>& isEnough) {
    const Game& game = session_.game();
    // What doesn't fit counts as worthless, so a pack without room finds no source, and gather
    // returns false instead of working in vain.
    const auto worthIfItFits = [&](int id) { return game.pack().testAddData({id}, 1) == 0 ? worth(id) : 0; };
    const auto next = [&] { return isEnough() ? std::nullopt : bestSource(game, worthIfItFits); };
    const std::optional<Source> first = next();
    if (!first) {
        return false;
    }
    // An interrupted walk still counts as a step, since time has passed and the state has to be
    // read again.
    if (!traveller_.goTo(first->place)) {
        return true;
    }
    // The best source is sought again after each gathering, as stock, tools and room change. The
    // tool may change too, but another point ends the loop.
    for (auto source = next(); source && source->point == first->point && session_.canTap("collect"); source = next()) {
        traveller_.gather(source->tool);
    }
    if (session_.canTap("close")) {
        session_.tap("close");
    }
    return true;
}

// Counting queued products keeps obtain from ordering them twice: 2 in store and 3 queued already
// satisfy a wish for 5.
int Supplier::stockAndOrders(int id) const {
    const Game& game = session_.game();
    int units = stockOf(game, id, Supply::packAndWarehouse);
    for (const Building building : {Building::kitchen, Building::workshop}) {
        for (const MakeQueueEntry& entry : queueOf(game, building)) {
            for (const MakeQueueItem& item : entry) {
                units += item.id == id ? item.num : 0;
            }
        }
    }
    return units;
}

} // namespace tolvane
