#pragma once

#include "base/StateFile.h"
#include "rules/save/GameData.h"

#include <string>
#include <string_view>

namespace tolvane {

/// Saves and loads `GameData`. A failure prints "error", and the game goes on.
class GameDataStorage {
public:
    /// The save's name in the app's writable folder.
    static constexpr std::string_view kFileName = "data_test1.txt";

    GameDataStorage(const Tables& tables, StateFile& file) : tables_(tables), file_(file) {}

    [[nodiscard]] std::string getGameStatePath() const { return file_.path(); }

    /// The saved game, or a new one when there is none or it is unreadable. An unreadable save is kept beside the next.
    [[nodiscard]] GameData load();

    void saveData(const GameData& data);

private:
    /// Whether the next write would destroy nothing that should be kept.
    [[nodiscard]] bool clearTheWay();

    const Tables& tables_;
    StateFile& file_;
    bool holdsUnreadableSave_ = false;
};

} // namespace tolvane
