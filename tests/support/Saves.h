#pragma once

#include <string>

// Games in full swing, for whatever needs more to play with than a new game has.

namespace tolvane {

/// The morning of the first tide, at the campsite, with a few people, a gun and something of most kinds.
[[nodiscard]] std::string middleGameSave();

/// The eve of the fourth tide, in the desert, with high buildings, many people, full belts and full stores.
[[nodiscard]] std::string lateGameSave();

} // namespace tolvane
