#pragma once

#include "rules/camp/Crafting.h"

#include <string>
#include <string_view>

// How the crafting screens put buildings, costs and refusals before the player.

namespace tolvane {

class Label;

/// Such as "厨房lv2".
[[nodiscard]] std::string buildingName(Building building, int level);
/// The sprite frame of a building at a level.
[[nodiscard]] std::string buildingPicture(Building building, int level);

/// Writes "stock/need", in red when the stock falls short.
void showStock(Label& label, int stock, int need);

[[nodiscard]] std::string_view describe(MakeRefusal refusal);

} // namespace tolvane
