/*
 * Starts and restarts a game around one `data_` object. The services hold references to it, so a
 * reset refills it in place and starts the same services again.
 */
#include "rules/Game.h"

#include <utility>

namespace tolvane {

Game::Game(const Tables& tables, GameDataStorage& storage, GameData data, WallClock wallClock)
    : tables_(tables), storage_(storage), wallClock_(std::move(wallClock)), data_(std::move(data)) {
    reseedFromClock();
    startServices();
}

void Game::reseedFromClock() {
    constexpr int kSeedDigits = 7;
    auto seconds = static_cast<std::uint64_t>(wallClock_());
    std::uint64_t seed = 0;
    // Reading backwards makes the fastest digit the weightiest: 1234567890 gives 987654 and the
    // next second 1987654, so games started close together get seeds far apart.
    for (int digit = 0; digit < kSeedDigits && seconds > 0; ++digit, seconds /= 10) {
        seed = seed * 10 + seconds % 10;
    }
    random_.seed(seed);
}

bool Game::spendTime(int minutes) {
    // The clock goes first, so that the HUD and the members are updated at the new time.
    const bool hasTideStarted = clock_.timeStep(minutes);
    ui_.dispatchMessage(receivers::MapUICtr, func::updatMapTime{});
    for (RoleData& member : party_.getFightRoleData()) {
        member.updatePropertyByTime();
    }
    return hasTideStarted;
}

void Game::revive() {
    for (RoleData& member : party_.getFightRoleData()) {
        RoleAttributes& role = member.getAttribute();
        role.hp = role.fullhp;
        role.water = role.fullwater;
        role.food = role.fullfood;
        role.mood = role.fullmood / 2;
    }
    --data_.reLive;
    save();
}

void Game::resetToNewGame() {
    // The old game moves aside instead of being destroyed; it lasts until the next reset replaces
    // it.
    abandoned_ = std::exchange(data_, GameData{.playInScene = PlayScene::GameCampsite});
    save();
    startServices();
}

void Game::startServices() {
    G_INIT_DATE(data_, tables_);
    dispatch_.setRegistry({});
    uiRegistry_.clear();
    tasks_.start();
    // The clock comes before the party, whose needs count from the time at which it is made.
    clock_.start();
    party_.start();
    mapEvents_.start();
}

} // namespace tolvane
