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
    benchmark::DoNotOptimize(renderer.readBack(1));
}

void playFrame(HeadlessPlayer& player) {
    finish(player.step().draw());
}

double measureFloor(HeadlessPlayer& player) {
    constexpr int kLayers = 4, kFrames = 120;
    const Size size = HeadlessPlayer::kPhonePixels;
    Texture veil{[&] {
        return Pixels{static_cast<int>(size.width), static_cast<int>(size.height), {40, 50, 60, 128}};
    }};
    Renderer& renderer = player.draw();
    const auto frame = [&] {
        renderer.beginFrame();
        for (int layer = 0; layer < kLayers; ++layer) {
            Brush{renderer}.stamp(veil, {0, 0, size.width, size.height}, renderer.visibleArea());
        }
        finish(renderer);
    };
    frame();
    double total = 0;
    for (int i = 0; i < kFrames; ++i) {
        total += millisecondsOf(frame);
    }
    return total / kFrames;
}

void compareWithFloor(benchmark::State& state, HeadlessPlayer& player, double mostFloors,
                      const std::function<void()>& frame) {
    frame();
    const double floor = measureFloor(player);
    double total = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        total += millisecondsOf(frame);
    }
    const double each = total / static_cast<double>(state.iterations());
    state.SetLabel(fmt::format("{:.2f} ms = {:.2f} x the floor of {:.2f} ms; target: at most {} x", each, each / floor,
                               floor, mostFloors));
}

} // namespace tolvane
