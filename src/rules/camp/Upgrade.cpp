/*
 * Finds a building's next table row, checks what it asks for, then pays and sets the new level.
 * Both checks come before pay(), so a refusal leaves the game as it was.
 */
#include "rules/camp/Upgrade.h"

#include "rules/Game.h"
#include "rules/camp/Materials.h"

namespace tolvane {

int topLevelOf(const Tables& tables, Building building) {
    // With a highest row of 6, the residence stops at 5 and other buildings at 6.
    return tables.levelsOf(building).highestLevel() - (building == Building::residence ? 1 : 0);
}

const BuildingRow* nextLevelOf(const Game& game, Building building) {
    const int next = game.campsite().levelOf(building) + 1;
    return next <= topLevelOf(game.tables(), building) ? &game.tables().levelsOf(building).at(next) : nullptr;
}

std::vector<IdCount> costOf(const BuildingRow& level) {
    return pairUp(level.upmaterial_lv, level.upmaterial_num);
}

std::optional<UpgradeRefusal> upgrade(Game& game, Building building) {
    using enum UpgradeRefusal::Reason;
    const BuildingRow* next = nextLevelOf(game, building);
    if (next == nullptr) {
        return UpgradeRefusal{topLevel};
    }
    if (!canPay(game, costOf(*next), Supply::packAndWarehouse)) {
        return UpgradeRefusal{materials};
    }
    // With 5 people asked for and 3 idle, the refusal reports 2 missing. Lacking materials are
    // reported first.
    if (const int missing = next->upmaterial_pop.value_or(0) - game.data().idlePeople; missing > 0) {
        return UpgradeRefusal{idlePeople, missing};
    }
    pay(game, costOf(*next), Supply::packAndWarehouse);
    game.campsite().setLevel(building, next->building_lv);
    return std::nullopt;
}

} // namespace tolvane
