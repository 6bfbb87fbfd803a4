// Runs the benchmarks. The game's console lines would bury the figures, so the figures go to the error stream and the
// console to nowhere.

#include "Drawing.h"
#include "support/Session.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == tolvane::kFirstFrameOption) {
        tolvane::Session game;
        tolvane::playFrame(game);
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || std::freopen("/dev/null", "w", stdout) == nullptr) {
        return 1;
    }
    benchmark::ConsoleReporter reporter{benchmark::ConsoleReporter::OO_None};
    reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
