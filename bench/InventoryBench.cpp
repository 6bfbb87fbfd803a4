// Scrolling a full pack over the map must cost at most four times the drawing floor.

#include "Drawing.h"
#include "support/Explorer.h"

namespace tolvane {
namespace {

/// The largest pack there is, three of the largest bags and six cases, with another item in every grid.
void fullPack(Game& game) {
    game.pack().setMaxPackGridNum(6 + 3 * 15 + 6 * 5);
    for (const ItemRow& item : game.tables().GItemData) {
        game.pack().addData({item.id}, item.backpack_stacking);
    }
}

void scrollFullPack(benchmark::State& state) {
    constexpr double kStrokeLength = 1000, kFingerSpeed = 25;
    Session game{saveWith(pastTheGuide, arrivingAt("map_2.tmx", 1001), fullPack)};
    const Vec2 start = game.tap("backpackBtn").find("packGrid").screenRect().centre();
    game.press(start);
    double travelled = 0;
    compareWithFloor(state, game, 4, [&] {
        travelled += kFingerSpeed;
        const Vec2 finger = start + Vec2{0, std::abs(std::remainder(travelled, 2 * kStrokeLength))};
        game.application().handle({WindowEvent::Kind::dragged, finger});
        playFrame(game);
    });
}
BENCHMARK(scrollFullPack)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tolvane
