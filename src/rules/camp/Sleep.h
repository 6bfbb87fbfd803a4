#pragma once

#include "rules/save/PartyRecords.h"

// Sleeping in the residence, which heals and cheers the party for as long as nobody is too hungry or thirsty.

namespace tolvane {

class Game;

inline constexpr int kLeastSleepHours = 1;
inline constexpr int kMostSleepHours = 24;

enum class SleepRefusal { hungry, thirsty, hungryAndThirsty };

/// What keeps the first sleepless member awake, if there is one.
[[nodiscard]] std::optional<SleepRefusal> whyNoSleep(const Game& game);

/// What a sleep did to the party.
struct Rest {
    using Party = std::array<RoleAttributes, kPartySize>;

    Party before, after;
    int hours = 0;
    bool startedTide = false;
};

/// Sleeps hour by hour, each a step of the clock, until the time is up or someone wakes. A tide wakes nobody.
Rest sleepFor(Game& game, int hours);

} // namespace tolvane
