/*
 * Plays one battle several times from the same save and sums up the results. Both factories build
 * a save with the load-out already worn, and run() restarts the session from it for every fight,
 * so no fight inherits wounds or spent goods from another.
 */
#include "Trial.h"

#include "rules/Outfit.h"
#include "rules/tables/Tables.h"
#include "screens/inventory/PickUpLayer.h"
#include "support/Fighting.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

constexpr int kFightSeeds = 5, kTideSeeds = 20;

int roundsIn(const BackpackData& pack) {
    int rounds = 0;
    for (const ItemStack& stack : pack.getData()) {
        rounds += stack.num;
    }
    return rounds;
}

Trial run(FightRecord against, const std::string& save, int seeds, const FightPace& pace) {
    Trial trial{.fights = seeds};
    Session session{save};
    for (int seed = 0; seed < seeds; ++seed) {
        session.saveFile.text = save;
        // The loop counter isn't passed on; what sets one fight apart from the next is a clock
        // that stands a second later.
        ++session.wallSeconds;
        const int rounds = roundsIn(session.restart().game().pack());
        startFight(session, against);
        const FightReport fight = Fighter{session, pace}.fight();
        // The rounds leave the pack when the loot is laid out.
        session.waitUntil([&] { return !fight.isWon || session.shows<PickUpLayer>(); });

        trial.wins += fight.isWon ? 1 : 0;
        trial.longestSeconds = std::max(trial.longestSeconds, fight.seconds);
        trial.hpLost += fight.hpLost / seeds;
        trial.fallen += static_cast<double>(fight.fallen) / seeds;
        trial.beltItemsUsed += static_cast<double>(fight.beltItemsUsed) / seeds;
        trial.roundsFired += rounds - roundsIn(session.game().pack());
    }
    // Rounds are averaged over the wins, unlike the means above, which cover all fights. The lower
    // bound of 1 avoids a division by zero when none was won.
    trial.roundsFired /= std::max(1, trial.wins);
    return trial;
}

} // namespace

Trial Trial::ofFight(int groupId, const LoadOut& loadOut) {
    return run({groupId}, saveWith(atCampsite, [&](Game& game) { fitOut(game, loadOut); }), kFightSeeds, kPractised);
}

Trial Trial::ofTide(int tide, const LoadOut& loadOut, const Readiness& camp, const FightPace& pace) {
    const std::string save =
        saveWith(atCampsite, defencePost(camp.postLevel, camp.defenders), [&](Game& game) { fitOut(game, loadOut); });
    return run({designTables().findTide(tide)->id, true}, save, kTideSeeds, pace);
}

std::string Trial::describe() const {
    return fmt::format("won {:2}/{:<2} {:3.0f} s {:4.0f} hp {:.1f} down {:4.1f} items {:3.0f} rounds", wins, fights,
                       longestSeconds, hpLost, fallen, beltItemsUsed, roundsFired);
}

} // namespace tolvane
