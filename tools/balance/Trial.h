#pragma once

#include "LoadOuts.h"
#include "playthrough/player/Fighter.h"

namespace tolvane {

/// How one load-out fares against one group in the real fight scene, over several seeds, from full health.
struct Trial {
    [[nodiscard]] static Trial ofFight(int groupId, const LoadOut& loadOut);
    [[nodiscard]] static Trial ofTide(int tide, const LoadOut& loadOut, const Readiness& camp,
                                      const FightPace& pace = kPractised);

    [[nodiscard]] bool isBeaten() const { return wins * 5 >= fights * 4; }
    [[nodiscard]] bool isLost() const { return wins * 5 <= fights; }
    [[nodiscard]] std::string describe() const;

    int fights = 0, wins = 0;
    double longestSeconds = 0;
    // The means of a fight.
    double hpLost = 0, fallen = 0, beltItemsUsed = 0, roundsFired = 0;
};

} // namespace tolvane
