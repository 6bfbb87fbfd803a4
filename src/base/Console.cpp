/*
 * Flushes after each line, so a later crash loses nothing already printed.
 */
#include "base/Console.h"

#include <cstdio>

namespace tolvane::console {

void print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace tolvane::console
