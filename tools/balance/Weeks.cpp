/*
 * Plays whole games with scripted players on a row of seeds and reports how the first week, the
 * first tide and the first month go. live() plays one game into a Life; Lives keeps one Life per
 * seed and condenses them into counts and medians; the report functions print these as figures,
 * which carry a target, or as notes, which do not. reportWeeks plays the sensible and the careless
 * batch once each and shares them between the week and tide sections, while the month plays a
 * batch of its own.
 */
#include "Sections.h"
#include "Trial.h"
#include "playthrough/player/CarelessPlayer.h"
#include "playthrough/player/SensiblePlayer.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

// Sixteen of twenty is the same four in five that Trial::isBeaten asks for: 16 * 5 >= 20 * 4. The
// target texts below spell these numbers out, so they must change together.
constexpr int kSeeds = 20, kSurvivorsWanted = 16;
// A game is stopped once the clock shows this day, so 8 lets day 7 be played out and 29 lets day
// 28.
constexpr int kFirstWeekOver = 8, kFirstMonthOver = 29;
constexpr int kMonthSeeds = 5;
constexpr int kMostChores = 5000;
/// A tide that costs less has not reached the party; one that costs more has nearly wiped it out.
constexpr double kBiteHp = 30, kMostHpLost = 185;

/// One game from its first frame.
struct Life {
    // The highest day the clock has shown, which need not be the day it shows at the end.
    int lastDay = 0;
    // The day of each revival, the earliest first; empty if the party never needed one.
    std::vector<int> revivals;
    std::vector<FightReport> fights;
    double playMinutes = 0;
    double leastNeedShare = 1; ///< the emptiest that anybody's food or water has been
    int foodLeft = 0, waterLeft = 0, people = 0;
    int gatherings = 0;

    // The first match is the first tide only because the fights stand in the order they were
    // fought. The pointer leads into this Life's own vector and must not outlive it; it is null if
    // no tide was met.
    [[nodiscard]] const FightReport* firstTide() const {
        const auto tide =
            std::find_if(fights.begin(), fights.end(), [](auto& fight) { return fight.against.isZombieTide; });
        return tide != fights.end() ? &*tide : nullptr;
    }
};

// Plays chore after chore until the clock reaches untilDay or the game is over. Player must be
// constructible from a Session and offer doNextChore() and traveller().
template <class Player>
Life live(int seed, int untilDay) {
    // The seed is an offset on the wall clock, so seed 3 starts three seconds after seed 0.
    Session session{std::nullopt, designTables(), Session::kWallSeconds + seed};
    Game& game = session.game();
    Life life;
    // Set before the player is made, so that frames played in its constructor are measured too.
    // The hook has to call step() itself, and measures afterwards to see what the frame has left
    // behind.
    session.aroundEachFrame = [&](const auto& step) {
        step();
        // The end of a game sets the clock back.
        life.lastDay = std::max(life.lastDay, game.clock().getCurTime().day);
        life.playMinutes += kFrameSeconds / 60;
        for (const RoleData& member : game.party().getFightRoleData()) {
            for (const Need& need : {kHunger, kThirst}) {
                // The minimum runs over members, both needs and all frames, so one member's brief
                // dip stays on record even if he eats straight after.
                life.leastNeedShare = std::min(life.leastNeedShare, need.shareOf(member.getAttribute()));
            }
        }
    };
    Player player{session};
    for (int chores = 0; game.clock().getCurTime().day < untilDay && !player.traveller().isGameOver(); ++chores) {
        // Without this limit, a player whose chores no longer move the clock on would loop for
        // ever.
        if (chores > kMostChores) {
            throw std::runtime_error{fmt::format("seed {}: the player goes round in circles", seed)};
        }
        player.doNextChore();
    }
    life.revivals = player.traveller().revivals();
    life.fights = player.traveller().fights();
    life.gatherings = player.traveller().gatherings();
    life.foodLeft = kHunger.pointsInStore(game);
    life.waterLeft = kThirst.pointsInStore(game);
    life.people = game.campsite().getAllPeople();
    return life;
}

/// The same player's games on several seeds.
struct Lives {
    template <class Player>
    [[nodiscard]] static Lives of(int seeds, int untilDay) {
        Lives lives;
        for (int seed = 0; seed < seeds; ++seed) {
            lives.all.push_back(live<Player>(seed, untilDay));
        }
        return lives;
    }

    // Takes a plain function pointer, so a lambda passed here must not capture anything.
    [[nodiscard]] int count(bool (*holds)(const Life&)) const {
        return static_cast<int>(std::count_if(all.begin(), all.end(), holds));
    }

    [[nodiscard]] std::string outOfAll(int some) const { return fmt::format("{} of {}", some, all.size()); }

    // Gives the median, the least and the greatest value; there must be at least one game. With 20
    // games the median is values[10], the upper of the two middle ones; with 5 it is values[2],
    // the exact middle. A pointer to a number in Life, such as &Life::people, serves as the figure
    // too.
    [[nodiscard]] std::string spread(const std::function<double(const Life&)>& figure) const {
        std::vector<double> values;
        std::transform(all.begin(), all.end(), std::back_inserter(values), figure);
        std::sort(values.begin(), values.end());
        return fmt::format("{:.0f} (from {:.0f} to {:.0f})", values[values.size() / 2], values.front(), values.back());
    }

    std::vector<Life> all;
};

bool survives(const Life& life) {
    return life.lastDay >= kFirstWeekOver;
}

// Only revivals before day 8 count against a life: one whose first revival falls on day 12 still
// passes, which matters for games played on to day 29.
bool neverFalls(const Life& life) {
    return life.revivals.empty() || life.revivals.front() >= kFirstWeekOver;
}

bool winsFirstTide(const Life& life) {
    return life.firstTide() != nullptr && life.firstTide()->isWon;
}

std::string describeTide(int wins, int fights, double meanHpLost) {
    return fmt::format("won {} of {}, for {:.0f} hp", wins, fights, meanHpLost);
}

// The mean is taken over all the games: one that met no tide adds 0 hp but still counts in the
// divisor.
std::string describeFirstTide(const Lives& lives) {
    double hpLost = 0;
    for (const Life& life : lives.all) {
        hpLost += life.firstTide() ? life.firstTide()->hpLost / static_cast<double>(lives.all.size()) : 0;
    }
    return describeTide(lives.count(&winsFirstTide), static_cast<int>(lives.all.size()), hpLost);
}

void reportSensibleWeek(Report& report, const Lives& lives) {
    report.heading("The first week of a sensible player, who stays in the home district (medians over the seeds)");
    for (const auto& [what, holds] : {std::pair{"alive on day 8", &survives}, {"without any revival", &neverFalls}}) {
        report.figure(what, lives.outOfAll(lives.count(holds)), "16 or more", lives.count(holds) >= kSurvivorsWanted);
    }
    report.note("fights", lives.spread([](const Life& life) { return static_cast<double>(life.fights.size()); }));
    report.note("gatherings", lives.spread(&Life::gatherings));
    report.note("people rescued", lives.spread(&Life::people));
    report.note("emptiest food or water bar, percent",
                lives.spread([](const Life& life) { return 100 * life.leastNeedShare; }));
    report.note("food left (a day takes 242)", lives.spread(&Life::foodLeft));
    report.note("water left (a day takes 264)", lives.spread(&Life::waterLeft));
    report.note("minutes of play, without reading or thinking", lives.spread(&Life::playMinutes));
}

// The target is turned round here: the figure is met only if not a single careless game gets
// through the week unrevived.
void reportCarelessWeek(Report& report, const Lives& lives) {
    report.heading("The first week of one who never eats, gears up or prepares");
    report.figure("alive on day 8 without a revival", lives.outOfAll(lives.count(&neverFalls)), "none",
                  lives.count(&neverFalls) == 0);
    // Each revival fills every bar, which alone is good for two and a half days.
    report.note("alive on day 8 thanks to the three revivals", lives.outOfAll(lives.count(survives)));
    // at(0) throws on an empty list, so this relies on each careless game having had a revival by
    // day 29.
    report.note("day of the first defeat", lives.spread([](const Life& life) { return life.revivals.at(0); }));
    // A game still going on day 29 is stopped there and enters the spread as 29.
    report.note("day of the game's end", lives.spread(&Life::lastDay));
}

void reportFirstTide(Report& report, const Lives& sensible, const Lives& careless) {
    report.heading("The first tide, at noon on day 7 (hit points lost are means)");
    const int sensibleWins = sensible.count(&winsFirstTide);
    report.figure("the sensible player", describeFirstTide(sensible), "won 16 in 20", sensibleWins >= kSurvivorsWanted);

    const Trial newcomer = Trial::ofTide(1, newcomerLoadOut(), readinessFor(1), kNewcomer);
    // Winning is not enough: four wins in five at a mean loss of 20 hp would miss the target,
    // since 20 is below kBiteHp.
    const bool isWonWithSomeLoss = newcomer.isBeaten() && newcomer.hpLost >= kBiteHp && newcomer.hpLost <= kMostHpLost;
    report.figure("a newcomer: the README's guns, grenades on the ranger",
                  describeTide(newcomer.wins, newcomer.fights, newcomer.hpLost), "won 16 in 20, for 30 to 185 hp",
                  isWonWithSomeLoss);
    // Only the pace differs from the trial above, so the gap between the two results comes from
    // how the newcomer handles the fight. As a note, it cannot miss a target.
    const Trial watching = Trial::ofTide(1, newcomerLoadOut(), readinessFor(1), kOnlyWatching);
    report.note("    the same newcomer, who only watches",
                describeTide(watching.wins, watching.fights, watching.hpLost));

    report.figure("the careless player", describeFirstTide(careless), "none", careless.count(&winsFirstTide) == 0);
}

void reportMonth(Report& report) {
    report.heading("Four weeks on the home district's food and water, long after its boxes are empty");
    const Lives lives = Lives::of<SensiblePlayer>(kMonthSeeds, kFirstMonthOver);
    // A single frame with one member's bar at 0 is enough to fail a game, and one failed game
    // misses the target.
    const int fed = lives.count([](const Life& life) { return life.leastNeedShare > 0; });
    report.figure("nobody's food or water ever runs out", lives.outOfAll(fed), "all", fed == kMonthSeeds);
    report.note("gatherings", lives.spread(&Life::gatherings));
}

} // namespace

void reportWeeks(Report& report) {
    const Lives sensible = Lives::of<SensiblePlayer>(kSeeds, kFirstWeekOver);
    reportSensibleWeek(report, sensible);
    // Played to day 29 rather than 8, because the first defeat and the end of the game are
    // reported too and may come after the first week.
    const Lives careless = Lives::of<CarelessPlayer>(kSeeds, kFirstMonthOver);
    reportCarelessWeek(report, careless);
    reportFirstTide(report, sensible, careless);
    reportMonth(report);
}

} // namespace tolvane
