/*
 * Reads the limits of the defence post from the table rows for its level and moves people to it
 * within them.
 */
#include "rules/camp/Defenders.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {

int defenderCap(const Game& game) {
    return game.campsite().rowOf(Building::defense).max_pop.value_or(0);
}

bool hasThrowingTower(const Game& game) {
    const auto& towers = game.tables().GFangyutaData;
    return std::any_of(towers.begin(), towers.end(), [&](const TowerRow& tower) {
        return tower.lv == game.data().defenseData.level && tower.typ != TowerType::gun;
    });
}

void postDefenders(Game& game, int count) {
    DefenseRecord& post = game.campsite().getDefenseData();
    // With a cap of 10, 8 posted and a count of 5, 2 go. A post above its cap gets 0, not a
    // negative number. The count must not be negative.
    const int posted = std::clamp(defenderCap(game) - post.peopleValue, 0, count);
    game.campsite().usePeople(posted);
    post.peopleValue += posted;
}

} // namespace tolvane
