#include "Atlas.h"
#include "Sections.h"
#include "rules/camp/Recipes.h"
#include "rules/camp/Upgrade.h"
#include "rules/tables/Tables.h"

#include <fmt/core.h>

#include <map>
#include <numeric>

// An estimate by arithmetic. It counts only what grows back, so boxes, visible groups and expeditions shorten it.

namespace tolvane {
namespace {

/// What is left of a day beside sleep, meals and the ways between the points.
constexpr double kWorkMinutesPerDay = 4 * 60;
/// The walk that sets a hidden zone off, and the rest that heals its wounds.
constexpr double kMinutesPerAmbush = 3 * 60;
/// The last tide comes on day 140; the camp should stand complete for the second half of them.
constexpr double kMostDays = 70;

/// The goods that a cost comes down to, and what it takes to gather them.
class Bill {
public:
    Bill(const Atlas& atlas, int lastTier) {
        const std::set<int> goods = atlas.goodsBy(lastTier);
        for (int tier = 1; tier <= lastTier; ++tier) {
            for (const int kind : atlas.tier(tier).points) {
                addPoint(tables_.GCollectionData.at(kind), goods);
            }
            for (const int group : atlas.tier(tier).groups) {
                addZone(tables_.GEnemy_groupData.at(group));
            }
        }
    }

    void add(int id, double units) {
        const FormulaRow* recipe = tables_.GFormulaData.find(id);
        if (const auto source = sources_.find(id); source != sources_.end() && (source->second.kind || !recipe)) {
            minutes_ += units / source->second.unitsPerMinute;
            drawn_[id] += units;
        } else if (recipe != nullptr) {
            for (const auto [material, num] : materialsOf(*recipe)) {
                add(material, units * num / recipe->make_quantity.front());
            }
        } else {
            isPayable_ = false;
        }
    }

    [[nodiscard]] bool isPayable() const { return isPayable_; }
    [[nodiscard]] double workDays() const { return minutes_ / kWorkMinutesPerDay; }

    /// Until the points have grown all that is drawn from them. Goods that share a kind of point share its stock.
    [[nodiscard]] double growthDays() const {
        std::map<int, double> drawnByKind;
        for (const auto& [id, units] : drawn_) {
            if (const Source& source = sources_.at(id); source.kind) {
                drawnByKind[*source.kind] += units * source.stockPerUnit;
            }
        }
        double days = 0;
        for (const auto& [kind, units] : drawnByKind) {
            const CollectionRow& row = tables_.GCollectionData.at(kind);
            days = std::max(days, (units / points_.at(kind) - row.stock) * row.regenerate_time / row.regenerate_number);
        }
        return days;
    }

private:
    /// The quickest way to one of the goods.
    struct Source {
        std::optional<int> kind; ///< of collection point; none for the drop of a hidden zone
        double unitsPerMinute = 0;
        double stockPerUnit = 1; ///< with what else the same gathering takes
    };

    void offer(int id, const Source& source) {
        if (Source& best = sources_[id]; source.unitsPerMinute > best.unitsPerMinute) {
            best = source;
        }
    }

    void addPoint(const CollectionRow& row, const std::set<int>& goods) {
        ++points_[row.id];
        for (int number = 0; number <= CollectionRow::kLastTool; ++number) {
            const std::optional<CollectionTool> tool = row.tool(number);
            if (!tool || (tool->id && !goods.contains(*tool->id))) {
                continue;
            }
            const double taken = std::accumulate(tool->number.begin(), tool->number.end(), 0);
            for (const auto [id, num] : pairUp(row.item, tool->number)) {
                if (num > 0) {
                    offer(id, {row.id, static_cast<double>(num) / tool->time, taken / num});
                }
            }
        }
    }

    void addZone(const EnemyGroupRow& group) {
        for (std::size_t drop = 0; drop < group.item.size() && group.stray_typ == StrayType::hiddenZone; ++drop) {
            offer(group.item[drop],
                  {.unitsPerMinute = group.amount[drop] * group.drop_rate[drop] / 100.0 / kMinutesPerAmbush});
        }
    }

    const Tables& tables_ = designTables();
    std::map<int, Source> sources_;
    std::map<int, int> points_; ///< how many there are of each kind
    std::map<int, double> drawn_;
    double minutes_ = 0;
    bool isPayable_ = true;
};

/// Adds all upgrades of a building to the bill. Returns the most idle people that one of them asks for.
int addUpgrades(Bill& bill, Building building) {
    const BuildingLevels& levels = designTables().levelsOf(building);
    int people = 0;
    for (int level = 2; level <= topLevelOf(designTables(), building); ++level) {
        for (const auto [id, num] : costOf(levels.at(level))) {
            bill.add(id, num);
        }
        people = std::max(people, levels.at(level).upmaterial_pop.value_or(0));
    }
    return people;
}

std::string describe(const Bill& bill) {
    return fmt::format("{:2.0f} days of work, {:2.0f} of regrowth", bill.workDays(), bill.growthDays());
}

} // namespace

void reportBuildings(Report& report, const Atlas& atlas) {
    report.heading("The top buildings, from what grows back on the maps (an estimate, at four hours' gathering a day)");
    const int spareHands = atlas.peopleBy(Atlas::kTiers) - designTables().GDefenseData.rows.back().max_pop.value();
    Bill whole{atlas, Atlas::kTiers};
    for (const auto& [name, building] : {std::pair{"kitchen", Building::kitchen},
                                         {"workshop", Building::workshop},
                                         {"residence", Building::residence},
                                         {"defence post", Building::defense},
                                         {"warehouse", Building::warehouse}}) {
        Bill bill{atlas, Atlas::kTiers};
        const int people = addUpgrades(bill, building);
        addUpgrades(whole, building);
        report.figure(name, fmt::format("{}, {} idle people", describe(bill), people),
                      fmt::format("renewable; at most the {} beside a full post", spareHands),
                      bill.isPayable() && people <= spareHands);
    }
    report.figure("all five", describe(whole), "70 days at most",
                  std::max(whole.workDays(), whole.growthDays()) <= kMostDays);
}

} // namespace tolvane
