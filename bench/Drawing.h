#pragma once

#include "support/HeadlessPlayer.h"

#include <benchmark/benchmark.h>

namespace tolvane {

/// Makes the benchmark program start the game, draw its first frame and end, so that a launch can be timed from
/// outside.
inline constexpr std::string_view kFirstFrameOption = "--first-frame";

[[nodiscard]] double millisecondsOf(const std::function<void()>& work);

/// Drawing is queued; this waits until it has happened.
void finish(Renderer& renderer);

/// Steps one frame, draws it and waits until it is really drawn.
void playFrame(HeadlessPlayer& player);

/// Times `frame` (which should call `playFrame`) and reports its cost as a multiple of the floor, beside the target.
/// The floor is what four full-window blended layers take in the player's window: the least that any busy screen costs
/// on this machine.
void compareWithFloor(benchmark::State& state, HeadlessPlayer& player, double mostFloors,
                      const std::function<void()>& frame);

} // namespace tolvane
