/*
 * Reads the system clock, which can jump when it is set.
 */
#include "base/WallClock.h"

#include <ctime>

namespace tolvane {

std::int64_t systemSeconds() {
    return std::time(nullptr);
}

} // namespace tolvane
