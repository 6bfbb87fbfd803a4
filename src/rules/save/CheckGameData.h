#pragma once

#include "rules/save/GameData.h"

namespace tolvane {

/// A save is outside input. Throws a `DataError` for an absurd number, and for an id, a level or a name that the
/// tables don't know, so that the rules and the screens can trust whatever they find in `GameData`.
void checkGameData(const GameData& data, const Tables& tables);

} // namespace tolvane
