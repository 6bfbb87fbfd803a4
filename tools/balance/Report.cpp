/*
 * Writes the report to a private copy of the standard output, so that anything else printed
 * through stdout disappears.
 */
#include "Report.h"

#include <fmt/core.h>

#include <stdexcept>
#include <unistd.h>

namespace tolvane {

Report::Report() : out_(fdopen(dup(STDOUT_FILENO), "w")) {
    // The descriptor is duplicated before this reopening, which closes the original.
    if (out_ == nullptr || std::freopen("/dev/null", "w", stdout) == nullptr) {
        throw std::runtime_error{"the standard output can't be taken over"};
    }
    // Line buffering shows each figure once it is known, even through a pipe.
    std::setvbuf(out_, nullptr, _IOLBF, BUFSIZ);
}

Report::~Report() {
    std::fclose(out_);
}

void Report::heading(std::string_view text) {
    fmt::print(out_, "\n{}\n", text);
}

void Report::note(std::string_view what, std::string_view measured) {
    fmt::print(out_, "       {:<50} {}\n", what, measured);
}

void Report::figure(std::string_view what, std::string_view measured, std::string_view target, bool isMet) {
    fmt::print(out_, "  {:<4} {:<50} {:<56} target: {}\n", isMet ? "ok" : "MISS", what, measured, target);
    misses_ += isMet ? 0 : 1;
}

} // namespace tolvane
