/*
 * Plays the battles of the maps, tasks and tides as trials and reports each beside a target.
 * Fights are walked tier by tier: the atlas names the groups and dates the tasks, the kind of
 * group picks the load-out, and Trial plays it. Two kinds of target pull against each other:
 * fitting gear has to win, while outdated gear has to lose to bosses and tides.
 */
#include "Atlas.h"
#include "Sections.h"
#include "Trial.h"
#include "rules/tables/Tables.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

// The target text in reportTier spells out this limit, so the two have to change together.
constexpr double kFirstFightSeconds = 60;
/// Gear from this many tiers back is much older.
constexpr int kOutdatedTiers = 3;
/// A tide that costs less has not reached the party.
constexpr double kBiteHp = 30;
// These two are only the words of the report; the verdict comes from isBeaten() and isLost() of
// the trial.
constexpr const char* kBeaten = "won 4 in 5";
constexpr const char* kLost = "lost 4 in 5";

// The last two digits of a group's id tell its place in its tier.
constexpr int kLastWeakGroup = 3, kBoss = 9;

// Tells which groups are fought with the gear of the tier before. Group 203 is (3 is a weak
// place), 207 only if it is a hidden zone. A hidden zone with an id of 100 or less gets no such
// exception and goes by its last two digits.
bool isMetOnArrival(int groupId) {
    const bool isHidden = designTables().GEnemy_groupData.at(groupId).stray_typ == StrayType::hiddenZone;
    return groupId % 100 <= kLastWeakGroup || (isHidden && groupId > 100);
}

void reportTier(Report& report, const Atlas& atlas, int tier) {
    const auto expectWin = [&](std::string_view kind, int groupId, int gearTier) {
        const Trial trial = Trial::ofFight(groupId, loadOutAfter(gearTier));
        // Load-out 0 is reached only from tier 1, whose arrivals are met with the starting kit.
        // That case has the stricter target: every fight won, and even the longest within the
        // limit.
        const bool isFirstFight = gearTier == 0;
        report.figure(fmt::format("{} {}, load-out {}", kind, groupId, gearTier), trial.describe(),
                      isFirstFight ? "always won, in under 60 s" : kBeaten,
                      isFirstFight ? trial.wins == trial.fights && trial.longestSeconds < kFirstFightSeconds
                                   : trial.isBeaten());
    };
    const auto expectDefeat = [&](int groupId) {
        // A boss of tier 5 meets load-out 2. Those of tiers 1 to 3 all meet the starting kit, as
        // there is nothing older.
        const int gearTier = std::max(0, tier - kOutdatedTiers);
        const Trial trial = Trial::ofFight(groupId, loadOutAfter(gearTier));
        report.figure(fmt::format("boss {}, outdated load-out {}", groupId, gearTier), trial.describe(), kLost,
                      trial.isLost());
    };

    report.heading(fmt::format("Tier {}", tier));
    for (const int id : atlas.tier(tier).groups) {
        // Taken out before the digits are read, since 1024 would pass for place 24 of a tier. It
        // has its own load-out and no test with outdated gear.
        if (id == Atlas::kLastHorde) {
            const Trial trial = Trial::ofFight(id, lastStandLoadOut());
            report.figure("the last horde, with full belts", trial.describe(), kBeaten, trial.isBeaten());
            continue;
        }
        const bool isBoss = id % 100 == kBoss;
        expectWin(isBoss ? "boss" : "group", id, isMetOnArrival(id) ? tier - 1 : tier);
        if (isBoss) {
            expectDefeat(id);
        }
    }
    for (const TaskRow& task : designTables().GTaskData) {
        if (task.battleid && atlas.tierOfTask(task.id) == tier) {
            expectWin(fmt::format("task {}, battle", task.id), *task.battleid, tier);
        }
    }
}

} // namespace

void reportFights(Report& report, const Atlas& atlas) {
    report.heading("Fights: the weak groups and hidden zones of a tier with the gear of the tier before, the rest with "
                   "its own.\nThe time is the longest, the other figures are means; load-out 0 is the starting kit.");
    for (int tier = 1; tier <= Atlas::kTiers; ++tier) {
        reportTier(report, atlas, tier);
    }
}

void reportTides(Report& report) {
    report.heading(
        "Tides: prepared, then with gear from three tiers back, the post a level lower and half the defenders");
    for (int tide = 1; tide <= kTides; ++tide) {
        // The prepared camp must win and still be hurt, so a tide that became too weak misses its
        // target as well.
        const Readiness ready = readinessFor(tide);
        const Trial prepared = Trial::ofTide(tide, tideLoadOut(ready.tier), ready);
        report.figure(fmt::format("tide {}, load-out {}, post {}, {} defenders", tide, ready.tier, ready.postLevel,
                                  ready.defenders),
                      prepared.describe(), "won 4 in 5, for 30 hp or more",
                      prepared.isBeaten() && prepared.hpLost >= kBiteHp);

        // Tide 7 asks for tier 5, post 4 and 44 defenders, so the camp that fell behind has tier
        // 2, post 3 and 22. The first tide goes down to the starting kit and 2 defenders, but
        // keeps post 1, the lowest level.
        const Readiness behind{std::max(0, ready.tier - kOutdatedTiers), std::max(1, ready.postLevel - 1),
                               ready.defenders / 2};
        const Trial unprepared = Trial::ofTide(tide, tideLoadOut(behind.tier), behind);
        report.figure("    fallen behind", unprepared.describe(), kLost, unprepared.isLost());
    }
}

} // namespace tolvane
