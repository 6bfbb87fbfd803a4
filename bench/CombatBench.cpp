// The busiest fight must draw within four times the floor, and an undrawn tick of 100 monsters take at most 0.5 ms.

#include "Drawing.h"

#include "rules/combat/Corridor.h"
#include "support/Fighting.h"

namespace tolvane {
namespace {

/// A rainy tide that stays as crowded as it starts: nobody dies in it, and whoever reaches the party is sent back.
class EndlessTide {
public:
    explicit EndlessTide(int monsters)
        : tables_(tablesWithWaves({{kWalker, monsters}}, 49)),
          game(saveWith(atCampsite, raining, defencePost(5, 6), partyHp(1e9)), tables_),
          battle(startFight(game, {kStagedGroup, true}).battle()) {
        int place = 0;
        for (auto& [id, monster] : battle.getEntityManager().monsters()) {
            monster.hurt(-1e9);
            monster.setY(corridor::yAt(5 + place++ * 7 % 44));
        }
    }

    /// Keeps five used items at work, and the monsters on the move.
    void stir() {
        constexpr std::array kZones{5041, 5046, 5047, 5049, 5050};
        if (frames_++ % kFramesBetweenThrows == 0) {
            for (std::size_t i = battle.getPropItemsDeal().size(); i < kZones.size(); ++i, ++throws_) {
                const double distance = 8.0 * static_cast<double>(throws_ % kZones.size() + 1);
                battle.getPropItemsDeal().Execute(tables_.GItemData.at(kZones[throws_ % kZones.size()]),
                                                  {kScreenCentre.x, corridor::yAt(distance)});
            }
        }
        for (auto& [id, monster] : battle.getEntityManager().monsters()) {
            if (monster.distance() == 3) {
                monster.setY(corridor::yAt(49));
            }
        }
    }

private:
    static constexpr int kWalker = 1;
    static constexpr int kFramesBetweenThrows = 5;

    Tables tables_;
    std::size_t frames_ = 0, throws_ = 0;

public:
    Session game;
    Battle& battle;
};

void rainyTideFrame(benchmark::State& state) {
    EndlessTide tide{40};
    compareWithFloor(state, tide.game, 4, [&] {
        tide.stir();
        playFrame(tide.game);
    });
}
BENCHMARK(rainyTideFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void undrawnTick(benchmark::State& state) {
    EndlessTide tide{static_cast<int>(state.range())};
    for ([[maybe_unused]] auto run : state) {
        tide.stir();
        tide.game.step();
    }
    state.SetComplexityN(state.range());
    state.SetLabel("target: at most 0.5 ms with 100 monsters, and growing about linearly");
}
BENCHMARK(undrawnTick)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
} // namespace tolvane
