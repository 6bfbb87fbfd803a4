#pragma once

#include "rules/Game.h"
#include "rules/camp/Expeditions.h"

// Changes for `saveWith` that set up the campsite.

namespace tolvane {

[[nodiscard]] inline auto inKitchen(int food, int water) {
    return [=](Game& game) {
        game.data().kitMakeQueue.storageFood = food;
        game.data().kitMakeQueue.storageWater = water;
    };
}

[[nodiscard]] inline auto buildingsAt(int level) {
    return [=](Game& game) {
        for (const Building building :
             {Building::kitchen, Building::workshop, Building::residence, Building::defense, Building::warehouse}) {
            game.campsite().setLevel(building, level);
        }
    };
}

/// An expedition that is due after that many minutes. Its people and supplies come on top of the campsite's.
[[nodiscard]] inline auto onMission(int missionId, Outfit outfit, int minutesLeft = 0) {
    return [=](Game& game) {
        game.data().idlePeople += outfit.people;
        game.data().kitMakeQueue.storageFood += outfit.food;
        game.data().kitMakeQueue.storageWater += outfit.water;
        depart(game, game.tables().GDespatchData.at(missionId), outfit).value();
        game.data().dispatchData.back().endTime = game.clock().getTime() + minutesLeft;
    };
}

} // namespace tolvane
