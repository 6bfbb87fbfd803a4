#pragma once

#include "support/HeadlessPlayer.h"

#include <benchmark/benchmark.h>

namespace tolvane {

/// Steps one frame, draws it and waits until it is really drawn.
void playFrame(HeadlessPlayer& player);

/// The milliseconds that four full-window blended layers take in the player's window: the least that any busy screen
/// costs on this machine.
[[nodiscard]] double measureFloor(HeadlessPlayer& player);

/// Times `frame` (which should call `playFrame`) and reports its cost as a multiple of the floor, beside the target.
void compareWithFloor(benchmark::State& state, HeadlessPlayer& player, double mostFloors,
                      const std::function<void()>& frame);

} // namespace tolvane
