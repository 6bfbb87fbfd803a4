/*
 * Loads and writes the saved game, moving an unreadable save out of the way first so that the next
 * write doesn't replace it.
 */
#include "rules/save/GameDataStorage.h"

#include "base/Console.h"
#include "rules/json/DataError.h"
#include "rules/save/GameDataJson.h"

namespace tolvane {

GameData GameDataStorage::load() {
    if (!file_.exists()) {
        return {};
    }
    try {
        if (const auto text = file_.read()) {
            return fromJson(*text, tables_);
        }
    } catch (const DataError& error) {
        console::print(error.what());
    }
    console::print("error");
    holdsUnreadableSave_ = !file_.setAside();
    return {};
}

void GameDataStorage::saveData(const GameData& data) {
    if (!clearTheWay() || !file_.write(toJson(data))) {
        console::print("error");
    }
}

bool GameDataStorage::clearTheWay() {
    // Once set, the flag clears when the file is gone or a retried move succeeds; until then
    // saveData writes nothing.
    holdsUnreadableSave_ = holdsUnreadableSave_ && file_.exists() && !file_.setAside();
    return !holdsUnreadableSave_;
}

} // namespace tolvane
