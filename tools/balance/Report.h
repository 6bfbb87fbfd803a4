#pragma once

#include <cstdio>
#include <string_view>

namespace tolvane {

/// Prints figures beside their targets, and counts those that miss. It takes the standard output for itself, and
/// silences the game's console.
class Report {
public:
    Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report();

    void heading(std::string_view text);
    /// A figure without a target.
    void note(std::string_view what, std::string_view measured);
    void figure(std::string_view what, std::string_view measured, std::string_view target, bool isMet);

    [[nodiscard]] int misses() const { return misses_; }

private:
    std::FILE* out_;
    int misses_ = 0;
};

} // namespace tolvane
