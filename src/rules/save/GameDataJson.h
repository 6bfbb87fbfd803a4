#pragma once

#include "rules/save/GameData.h"

#include <string>
#include <string_view>

namespace tolvane {

/// The text of a saved game.
[[nodiscard]] std::string toJson(const GameData& data);

/// Reads a saved game, in which absent keys keep their defaults. A text that the game could not run on throws a
/// `DataError`.
[[nodiscard]] GameData fromJson(std::string_view text, const Tables& tables);

} // namespace tolvane
