#include "rules/camp/Defenders.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {

int defenderCap(const Game& game) {
    return game.campsite().rowOf(Building::defense).max_pop.value_or(0);
}

void postDefenders(Game& game, int count) {
    DefenseRecord& post = game.campsite().getDefenseData();
    const int posted = std::clamp(defenderCap(game) - post.peopleValue, 0, count);
    game.campsite().usePeople(posted);
    post.peopleValue += posted;
}

} // namespace tolvane
