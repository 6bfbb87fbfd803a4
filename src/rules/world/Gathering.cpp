/*
 * Works out what a collection point holds and what a visit costs and yields. regrow credits the
 * periods that have passed and fills in a fresh point's stock and time; checkGathering reads that
 * stock, so regrow has to run before it. gather takes its price from stock, pack and party before
 * it spends time, because a tide may start in that step and end the visit.
 */
#include "rules/world/Gathering.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {

void regrow(const Game& game, CollectRecord& point) {
    const CollectionRow& row = game.tables().GCollectionData.at(point.id);
    const int now = game.clock().getTime();
    const int period = row.regenerate_time * game.clock().getPreDaySecondNum();
    int since = point.preRegenerate_Time.value_or(now);
    int stock = point.curStock.value_or(row.stock);
    // Only whole periods count, and the remainder is kept. With a period of 100, since at 0 and
    // now at 250, two periods are credited and since becomes 200, so the other 50 count towards
    // the next.
    if (const int elapsed = now - since; elapsed >= period) {
        stock = std::min(row.stock, stock + elapsed / period * row.regenerate_number);
        since = now - elapsed % period;
    }
    point.preRegenerate_Time = since;
    point.curStock = stock;
}

int toolsInPack(const Game& game, const CollectionRow& row, int tool) {
    const std::optional<CollectionTool> offered = row.tool(tool);
    return offered && offered->id ? game.pack().getDataNumForId(*offered->id) : 0;
}

std::optional<GatherRefusal> checkGathering(const Game& game, const CollectRecord& point, int tool) {
    const CollectionRow& row = game.tables().GCollectionData.at(point.id);
    if (row.typ == CollectionType::water && tool == kBareHands) {
        for (int container = 1; container <= CollectionRow::kLastTool; ++container) {
            if (toolsInPack(game, row, container) > 0) {
                return GatherRefusal::containerNotChosen;
            }
        }
        return GatherRefusal::noContainer;
    }
    if (point.curStock == 0) {
        // An unset stock compares unequal to 0, so a point that regrow hasn't filled in is not
        // refused here.
        return GatherRefusal::exhausted;
    }
    return std::nullopt;
}

std::optional<LootList> gather(Game& game, CollectRecord& point, int tool) {
    const CollectionRow& row = game.tables().GCollectionData.at(point.id);
    const CollectionTool chosen = row.tool(tool).value();

    LootList yield;
    for (const auto [id, num] : pairUp(row.item, chosen.number)) {
        if (num > 0) {
            yield.emplace_back(ItemStack{id, num});
            // The stock stops at 0 when the yield exceeds it: 2 less 3 leaves 0.
            point.curStock = std::max(0, point.curStock.value_or(row.stock) - num);
        }
    }
    if (row.typ == CollectionType::water) {
        game.pack().removeDataForId(chosen.id.value(), 1);
    }
    game.party().setFightRoleWaterAndFood(row.food_water.water, row.food_water.food);

    const bool hasTideStarted = game.spendTime(chosen.time);
    if (!hasTideStarted) {
        return yield;
    }
    // The entries can be dereferenced unchecked because the loop above stores only filled ones.
    for (const std::optional<ItemStack>& entry : yield) {
        game.pack().addData(*entry, entry->num);
    }
    game.save();
    return std::nullopt;
}

} // namespace tolvane
