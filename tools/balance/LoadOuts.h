#pragma once

#include "rules/save/PartyRecords.h"

// What the party and the camp are assumed to have as the game goes on.

namespace tolvane {

class Game;

struct LoadOut {
    struct Member {
        std::vector<int> worn; ///< the weapons in the order of the hands
        std::vector<IdCount> belt;
    };

    std::array<Member, kPartySize> members;
    std::vector<IdCount> rounds; ///< in the pack, for one fight
};

/// Of a party that has been through the tiers up to this one; for 0, the starting kit.
[[nodiscard]] const LoadOut& loadOutAfter(int tier);

/// The best gear with full belts, for the last horde.
[[nodiscard]] const LoadOut& lastStandLoadOut();

/// Dresses the party of a new game by the rules of the backpack. Throws if they refuse something.
void fitOut(Game& game, const LoadOut& loadOut);

inline constexpr int kTides = 20;

/// How the camp meets a tide.
struct Readiness {
    int tier = 0; ///< the last that the party has been through
    int postLevel = 1;
    int defenders = 0;
};

/// The first tide finds a level 1 post and the four defenders that the README asks for.
[[nodiscard]] Readiness readinessFor(int tide);

/// What a newcomer who did what the README says brings to the first tide: the warehouse's two guns, the rounds left
/// after a week of fights, three grenades on the belt of the ranger in front, no armour made and no medicine on a belt.
[[nodiscard]] const LoadOut& newcomerLoadOut();

/// The load-out of that tier, and what has been put by for the tide.
[[nodiscard]] LoadOut tideLoadOut(int tier);

} // namespace tolvane
