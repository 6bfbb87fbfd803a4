#include "Sections.h"
#include "playthrough/player/CarelessPlayer.h"
#include "playthrough/player/SensiblePlayer.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

constexpr int kSeeds = 20, kSurvivorsWanted = 16;
constexpr int kFirstWeekOver = 8, kFirstMonthOver = 29;
constexpr int kMonthSeeds = 5;
constexpr int kMostChores = 5000;

/// One game from its first frame.
struct Life {
    int lastDay = 0;
    std::vector<int> revivals;
    std::vector<FightReport> fights;
    double playMinutes = 0;
    double leastNeedShare = 1; ///< the emptiest that anybody's food or water has been
    int foodLeft = 0, waterLeft = 0, people = 0;
    int gatherings = 0;

    [[nodiscard]] const FightReport* firstTide() const {
        const auto tide =
            std::find_if(fights.begin(), fights.end(), [](auto& fight) { return fight.against.isZombieTide; });
        return tide != fights.end() ? &*tide : nullptr;
    }
};

template <class Player>
Life live(int seed, int untilDay) {
    Session session{std::nullopt, designTables(), Session::kWallSeconds + seed};
    Game& game = session.game();
    Life life;
    session.aroundEachFrame = [&](const auto& step) {
        step();
        // The end of a game sets the clock back.
        life.lastDay = std::max(life.lastDay, game.clock().getCurTime().day);
        life.playMinutes += kFrameSeconds / 60;
        for (const RoleData& member : game.party().getFightRoleData()) {
            for (const Need& need : {kHunger, kThirst}) {
                life.leastNeedShare = std::min(life.leastNeedShare, need.shareOf(member.getAttribute()));
            }
        }
    };
    Player player{session};
    for (int chores = 0; game.clock().getCurTime().day < untilDay && !player.traveller().isGameOver(); ++chores) {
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

    [[nodiscard]] int count(bool (*holds)(const Life&)) const {
        return static_cast<int>(std::count_if(all.begin(), all.end(), holds));
    }

    [[nodiscard]] std::string outOfAll(int some) const { return fmt::format("{} of {}", some, all.size()); }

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

bool neverFalls(const Life& life) {
    return life.revivals.empty() || life.revivals.front() >= kFirstWeekOver;
}

bool winsFirstTide(const Life& life) {
    return life.firstTide() != nullptr && life.firstTide()->isWon;
}

void reportSensibleWeek(Report& report) {
    report.heading("The first week of a sensible player, who stays in the home district (medians over the seeds)");
    const Lives lives = Lives::of<SensiblePlayer>(kSeeds, kFirstWeekOver);
    for (const auto& [what, holds] : {std::pair{"alive on day 8", &survives},
                                      {"without any revival", &neverFalls},
                                      {"tide 1 won", &winsFirstTide}}) {
        report.figure(what, lives.outOfAll(lives.count(holds)), "16 or more", lives.count(holds) >= kSurvivorsWanted);
    }
    report.note("hit points that tide 1 costs",
                lives.spread([](const Life& life) { return life.firstTide() ? life.firstTide()->hpLost : 0; }));
    report.note("fights", lives.spread([](const Life& life) { return static_cast<double>(life.fights.size()); }));
    report.note("gatherings", lives.spread(&Life::gatherings));
    report.note("people rescued", lives.spread(&Life::people));
    report.note("emptiest food or water bar, percent",
                lives.spread([](const Life& life) { return 100 * life.leastNeedShare; }));
    report.note("food left (a day takes 242)", lives.spread(&Life::foodLeft));
    report.note("water left (a day takes 264)", lives.spread(&Life::waterLeft));
    report.note("minutes of play, without reading or thinking", lives.spread(&Life::playMinutes));
}

void reportCarelessWeek(Report& report) {
    report.heading("The first week of one who never eats, gears up or prepares");
    const Lives lives = Lives::of<CarelessPlayer>(kSeeds, kFirstMonthOver);
    for (const auto& [what, holds] :
         {std::pair{"alive on day 8 without a revival", &neverFalls}, {"tide 1 won", &winsFirstTide}}) {
        report.figure(what, lives.outOfAll(lives.count(holds)), "none", lives.count(holds) == 0);
    }
    // Each revival fills every bar, which alone is good for two and a half days.
    report.note("alive on day 8 thanks to the three revivals", lives.outOfAll(lives.count(survives)));
    report.note("day of the first defeat", lives.spread([](const Life& life) { return life.revivals.at(0); }));
    report.note("day of the game's end", lives.spread(&Life::lastDay));
}

void reportMonth(Report& report) {
    report.heading("Four weeks on the home district's food and water, long after its boxes are empty");
    const Lives lives = Lives::of<SensiblePlayer>(kMonthSeeds, kFirstMonthOver);
    const int fed = lives.count([](const Life& life) { return life.leastNeedShare > 0; });
    report.figure("nobody's food or water ever runs out", lives.outOfAll(fed), "all", fed == kMonthSeeds);
    report.note("gatherings", lives.spread(&Life::gatherings));
}

} // namespace

void reportWeeks(Report& report) {
    reportSensibleWeek(report);
    reportCarelessWeek(report);
    reportMonth(report);
}

} // namespace tolvane
