// Usage: monkey FIRST_SEED ROUNDS
// Sets the monkey on a new, a middle and a late game in turn, a round for each seed. A round that fails says so and
// leaves a picture of its last screen; `monkey SEED 1` repeats it. The game's console goes to the standard output.

#include "support/Monkey.h"
#include "support/Saves.h"

#include <fmt/core.h>

namespace {

using namespace tolvane;

constexpr int kTouchesPerRound = 2500;

bool playRound(int seed) {
    const std::optional<std::string> saves[]{std::nullopt, middleGameSave(), lateGameSave()};
    Session game{saves[seed % std::size(saves)], designTables(), Session::kWallSeconds + seed};
    Monkey monkey{game, static_cast<std::uint64_t>(seed)};
    int touch = 0;
    try {
        for (; touch < kTouchesPerRound; ++touch) {
            monkey.touch();
        }
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {}, touch {}: {}\n", seed, touch, error.what());
        game.expectTrouble();
        game.screenshot().savePng(fmt::format("monkey-{}.png", seed));
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: monkey FIRST_SEED ROUNDS\n");
        return 2;
    }
    const int first = std::stoi(argv[1]), rounds = std::stoi(argv[2]);
    int failures = 0;
    for (int seed = first; seed < first + rounds; ++seed) {
        failures += playRound(seed) ? 0 : 1;
    }
    fmt::print(stderr, "{} rounds of {} touches, {} failed\n", rounds, kTouchesPerRound, failures);
    return failures == 0 ? 0 : 1;
}
