#pragma once

#include <cstdint>
#include <functional>

namespace tolvane {

/// Tells the real time in whole seconds since 1970. Tests hand in one of their own.
using WallClock = std::function<std::int64_t()>;

/// The machine's own clock.
[[nodiscard]] std::int64_t systemSeconds();

} // namespace tolvane
