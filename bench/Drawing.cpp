/*
 * Times a frame against a yardstick measured on the same machine: four full-window blended layers.
 * The comparison runs the two in turn, adds up each one's time on a steady clock and puts the
 * ratio in the benchmark's label. Drawing ends with a read-back from the renderer, since otherwise
 * only the queueing would be timed.
 */
#include "Drawing.h"

#include "engine/scene/Brush.h"

#include <fmt/core.h>

#include <chrono>

namespace tolvane {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

void finish(Renderer& renderer) {
    // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
    benchmark::DoNotOptimize(renderer.readBack(1));
}

void playFrame(HeadlessPlayer& player) {
    finish(player.step().draw());
}

namespace {

/// Draws the four layers of the floor once, and returns how long that took.
class FloorFrame {
public:
    explicit FloorFrame(HeadlessPlayer& player)
        : renderer_(player.draw()), veil_([] {
              const Size size = HeadlessPlayer::kPhonePixels;
              // An alpha of 128 is about half opaque, so every layer has to be blended.
              return Pixels{static_cast<int>(size.width), static_cast<int>(size.height), {40, 50, 60, 128}};
          }) {}

    double operator()() {
        return millisecondsOf([this] {
            constexpr int kLayers = 4;
            const Size size = HeadlessPlayer::kPhonePixels;
            renderer_.beginFrame();
            for (int layer = 0; layer < kLayers; ++layer) {
                Brush{renderer_}.stamp(veil_, {0, 0, size.width, size.height}, renderer_.visibleArea());
            }
            finish(renderer_);
        });
    }

private:
    Renderer& renderer_;
    Texture veil_;
};

} // namespace

void compareWithFloor(benchmark::State& state, HeadlessPlayer& player, double mostFloors,
                      const std::function<void()>& frame) {
    // The floor is drawn between the frames, so that both meet the same load on a shared machine.
    FloorFrame floorFrame{player};
    // One untimed round of each keeps first-use costs out of both totals.
    frame();
    floorFrame();
    double total = 0, floorTotal = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        total += millisecondsOf(frame);
        // The pause keeps the floor out of the benchmark's own time as well.
        state.PauseTiming();
        floorTotal += floorFrame();
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    // Frames averaging 6 ms over a floor of 2 ms, say, give 3.00 x.
    const double each = total / iterations, floor = floorTotal / iterations;
    state.SetLabel(fmt::format("{:.2f} ms = {:.2f} x the floor of {:.2f} ms; target: at most {} x", each, each / floor,
                               floor, mostFloors));
}

} // namespace tolvane
