#pragma once

#include "rules/Game.h"
#include "rules/MemoryStateFile.h"
#include "rules/save/GameDataJson.h"

namespace tolvane {

/// What must exist before a `Game` can.
struct TestSurroundings {
    explicit TestSurroundings(const Tables& tables) : storage(tables, file) {}

    MemoryStateFile file;
    GameDataStorage storage;
    std::int64_t wallSeconds = 1'700'123'456;
};

/// A `Game` that saves to memory and whose wall clock stands still. `TestGame game;` is a new game, and
/// `TestGame next{game.saved()};` is the next start of the program.
class TestGame : public TestSurroundings, public Game {
public:
    explicit TestGame(GameData data = {}, const Tables& tables = designTables())
        : TestSurroundings(tables), Game(tables, storage, std::move(data), [this] { return wallSeconds; }) {}

    /// What the last save wrote, read back.
    [[nodiscard]] GameData saved() const { return fromJson(file.text.value(), tables()); }

    /// The member at a position in the party.
    [[nodiscard]] RoleData& member(std::size_t position) { return party().getFightRoleDataForIndex(position); }
};

} // namespace tolvane
