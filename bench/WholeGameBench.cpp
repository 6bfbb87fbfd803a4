// What a player feels over a whole sitting: the start, the changes of scene, the frame rate and the memory.

#include "Drawing.h"
#include "screens/common/LoadingScene.h"
#include "support/Monkey.h"
#include "support/Saves.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace tolvane {
namespace {

double residentMegabytes() {
    double pages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> pages >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

/// Changes scene, and gives the milliseconds from the end of the loading picture to the first picture of the new scene.
double timeChangeTo(Session& game, SceneName scene) {
    game.context().changeScene(scene);
    playFrame(game);
    game.wait(1 - 2 * kFrameSeconds);
    return millisecondsOf([&] {
        game.waitUntil([&] { return !game.shows<LoadingScene>(); });
        playFrame(game);
    });
}

/// The `step`-th stop of a tour of all maps, with a fight and the campsite now and then.
double timeStop(Session& game, std::size_t step) {
    const Tables& tables = game.game().tables();
    if (step % 5 == 3) {
        const auto group = tables.GEnemy_groupData.begin() + static_cast<int>(step % tables.GEnemy_groupData.size());
        game.game().mapEvents().setFightZombieData(FightRecord{group->id});
        return timeChangeTo(game, SceneName::MainScene);
    }
    if (step % 10 == 9) {
        return timeChangeTo(game, SceneName::GameCampsite);
    }
    // Seven shares no factor with the number of maps, so the tour visits all of them and keeps changing cities.
    const auto stop = static_cast<int>((step * 7 + step / 55) % tables.GMap_messageData.size());
    game.game().mapEvents().setNextMapNameAndTargetIdx((tables.GMap_messageData.begin() + stop)->map_name, 1);
    return timeChangeTo(game, SceneName::GameMapScene);
}

void firstFrame(benchmark::State& state) {
    const std::string command = fmt::format("'{}bench' {}", Files::programFolder(), kFirstFrameOption);
    double slowest = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        slowest = std::max(slowest, millisecondsOf([&] {
                               if (std::system(command.c_str()) != 0) {
                                   state.SkipWithError("the game did not start");
                               }
                           }));
    }
    state.SetLabel(fmt::format("slowest launch {:.0f} ms; target: at most 1000 ms", slowest));
}
BENCHMARK(firstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void sceneChanges(benchmark::State& state) {
    Session game{lateGameSave()};
    playFrame(game);
    std::vector<double> builds, megabytes;
    for ([[maybe_unused]] const auto iteration : state) {
        builds.push_back(timeStop(game, builds.size()));
        megabytes.push_back(residentMegabytes());
    }
    const auto half = megabytes.begin() + std::ssize(megabytes) / 2;
    state.SetLabel(
        fmt::format("slowest scene {:.0f} ms; target: at most 250 ms. Most memory {:.0f} MB in the first half, "
                    "{:.0f} MB in the second; target: at most 400 MB, and flat",
                    std::ranges::max(builds), *std::max_element(megabytes.begin(), half),
                    *std::max_element(half, megabytes.end())));
}
BENCHMARK(sceneChanges)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

void framesUnderTheMonkey(benchmark::State& state) {
    constexpr int kTouchesPerSave = 300;
    std::vector<double> frames;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const auto& save : {saveWith(), middleGameSave(), lateGameSave()}) {
            Session game{save};
            playFrame(game);
            Monkey monkey{game, 1};
            game.aroundEachFrame = [&](const std::function<void()>& step) {
                frames.push_back(millisecondsOf([&] {
                    step();
                    finish(game.draw());
                }));
            };
            for (int touch = 0; touch < kTouchesPerSave; ++touch) {
                monkey.touch();
            }
        }
    }
    std::ranges::sort(frames);
    state.SetLabel(fmt::format("{} frames: half within {:.1f} ms, 99 % within {:.1f} ms; target: 99 % within 16.7 ms",
                               frames.size(), frames[frames.size() / 2], frames[frames.size() * 99 / 100]));
}
BENCHMARK(framesUnderTheMonkey)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace tolvane
