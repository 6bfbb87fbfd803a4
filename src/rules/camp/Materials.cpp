/*
 * Checks and carries out payments and deliveries of items. The functions that take or add goods
 * don't check again, so canPay or hasRoomFor has to come first.
 */
#include "rules/camp/Materials.h"

#include "rules/Game.h"

#include <algorithm>
#include <map>

namespace tolvane {

int stockOf(const Game& game, int id, Supply supply) {
    return supply == Supply::pack ? game.pack().getDataNumForId(id) : game.party().getDataNumFromPackAndWareForId(id);
}

bool canPay(const Game& game, const std::vector<IdCount>& cost, Supply supply) {
    std::map<int, int> needed;
    return std::all_of(cost.begin(), cost.end(), [&](const IdCount& material) {
        // Sums up per id: for 3 and then 2 of the same id, a stock of 4 passes the first and fails
        // the second.
        return (needed[material.id] += material.num) <= stockOf(game, material.id, supply);
    });
}

void pay(Game& game, const std::vector<IdCount>& cost, Supply supply) {
    for (const auto& [id, num] : cost) {
        // The warehouse answers with what it couldn't supply: if it holds 3 of 5, the pack gives
        // 2.
        const int fromPack = supply == Supply::pack ? num : game.warehouse().removeDataForId(id, num);
        game.pack().removeDataForId(id, fromPack);
    }
}

bool hasRoomFor(const ItemStore& store, const std::vector<IdCount>& goods) {
    StoreTrial trial = store.trial();
    // Goods stay in the trial, so later ones compete with earlier ones for room.
    return std::all_of(goods.begin(), goods.end(),
                       [&](const IdCount& some) { return trial.addData({some.id}, some.num) == 0; });
}

void addToPack(Game& game, const std::vector<IdCount>& goods) {
    for (const auto& [id, num] : goods) {
        game.pack().addData(ItemStack::fromRow(game.tables(), id), num);
    }
}

} // namespace tolvane
