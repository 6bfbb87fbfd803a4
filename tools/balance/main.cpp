// Usage: balance [weeks] [loadouts] [fights] [tides] [buildings]
// Measures how hard the game is, and prints each figure beside its target; without arguments, all of them.
// Fails if a target is missed. To be run from the release preset.

#include "Atlas.h"
#include "Sections.h"

#include <fmt/core.h>

#include <functional>

int main(int argc, char** argv) {
    using namespace tolvane;
    Report report;
    const Atlas atlas;
    const std::pair<std::string_view, std::function<void()>> sections[] = {
        {"weeks", [&] { reportWeeks(report); }},
        {"loadouts", [&] { reportLoadOuts(report, atlas); }},
        {"fights", [&] { reportFights(report, atlas); }},
        {"tides", [&] { reportTides(report); }},
        {"buildings", [&] { reportBuildings(report, atlas); }}};

    int sectionsRun = 0;
    for (const auto& [name, run] : sections) {
        if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc) {
            run();
            ++sectionsRun;
        }
    }
    if (sectionsRun < argc - 1) {
        fmt::print(stderr, "usage: balance [weeks] [loadouts] [fights] [tides] [buildings]\n");
        return 2;
    }
    report.heading(fmt::format("{} targets missed", report.misses()));
    return report.misses() == 0 ? 0 : 1;
}
