// The game saves at every step, so a late game must save within 8 ms, the sync included.

#include "base/GameStateFile.h"
#include "rules/Game.h"
#include "rules/save/GameDataJson.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tolvane {
namespace {

/// Forty records.
void fillPage(MapEventManager& maps, const std::string& mapName) {
    maps.mapIsExist(mapName);
    for (int i = 0; i < 12; ++i) {
        maps.addZombie({1024, {128.0 * i, 1376}});
        maps.addTreasure({{ItemStack{1055, 100}, std::nullopt, ItemStack{1007, 2}}, {64.0 * i, 2016}, "m_box1.png"});
    }
    for (int i = 0; i < 6; ++i) {
        maps.addCollectEvent({1, {128.0 * i, 1234.5}, 30, 123'456});
    }
    maps.addChuanshongData({5, {mapName, 12, 34, 1536, 1088, 1001, 2}});
    maps.addJieshouData({5, {12, 34, 1536, 1088, 1001}});
}

/// A game with every map visited and both stores full. It saves to the working directory, because the folder for
/// temporary files is often held in memory, where a sync costs nothing.
struct LateGame {
    LateGame() {
        for (const MapRow& map : game.tables().GMap_messageData) {
            fillPage(game.mapEvents(), map.map_name);
        }
        game.campsite().setLevel(Building::warehouse, game.tables().GWarehouseData.highestLevel());
        game.warehouse().addData({10250}, game.warehouse().freeGrids());
        game.pack().addData({10250}, game.pack().freeGrids());
    }
    ~LateGame() { std::remove(file.path().c_str()); }

    GameStateFile file{"bench_save.txt"};
    GameDataStorage storage{designTables(), file};
    Game game{designTables(), storage, {}, systemSeconds};
};

Game& lateGame() {
    static LateGame late;
    return late.game;
}

void saveLateGame(benchmark::State& state) {
    Game& game = lateGame();
    for ([[maybe_unused]] auto run : state) {
        game.save();
    }
    state.counters["bytes"] = static_cast<double>(toJson(game.data()).size());
    state.SetLabel("target: at most 8 ms, the sync included");
}
BENCHMARK(saveLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void encodeLateGame(benchmark::State& state) {
    const GameData& data = lateGame().data();
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(toJson(data));
    }
    state.SetLabel("the part of a save that isn't the disk's");
}
BENCHMARK(encodeLateGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvane
