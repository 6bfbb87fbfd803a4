#include "Drawing.h"

#include "rules/world/MapNames.h"
#include "screens/common/Rain.h"
#include "screens/map/MapObject.h"
#include "support/Explorer.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

constexpr double kMostFloors = 4;
constexpr double kMostSearchMilliseconds = 2;

/// Only what is on the screen is drawn, so the size of the map must not matter.
void rainyNight(benchmark::State& state, const char* mapName, int arrival) {
    Session game{saveWith(pastTheGuide, atTime(2, 23), arrivingAt(mapName, arrival), inTheRain)};
    // The small maps are interiors, whose HUD lets no rain fall in the scene itself.
    showRain(game.scene().add<Node>(), isInRoom(mapName));
    game.wait(3);
    compareWithFloor(state, game, kMostFloors, [&] { playFrame(game); });
}
BENCHMARK_CAPTURE(rainyNight, largestMap, "map_3.tmx", 1005)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(rainyNight, smallestDistrict, "map_2.tmx", 1002)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(rainyNight, smallInterior, "map_1002.tmx", 1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The eight searches for the tiles around the object that is the longest walk away.
void tapOnTheFarthestObject(benchmark::State& state) {
    Session game{saveWith(pastTheGuide, arrivingAt("map_3.tmx", 2))};
    const GameMapScene& scene = Explorer{game}.map();
    const WalkMap& map = scene.walkMap();
    const TileCoord party = scene.partyTile();
    TileCoord farthest = party;
    for (const MapObject* object : game.all<MapObject>()) {
        if (const TileCoord tile = object->TiledMapCoord(map.grid());
            map.pathNextTo(party, tile).size() > map.pathNextTo(party, farthest).size()) {
            farthest = tile;
        }
    }

    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(map.pathNextTo(party, farthest));
    }
    state.counters["steps"] = static_cast<double>(map.pathNextTo(party, farthest).size() - 1);
    state.SetLabel(fmt::format("target: at most {} ms", kMostSearchMilliseconds));
}
BENCHMARK(tapOnTheFarthestObject)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvane
