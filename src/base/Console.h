#pragma once

#include <string_view>

namespace tolvane::console {

/// Writes one line to the console, which is the game's only log.
void print(std::string_view line);

} // namespace tolvane::console
