#pragma once

#include <array>
#include <set>
#include <vector>

namespace tolvane {

/// What the shipped maps hold, by tier of danger. A district's tier is the hundreds of its groups' ids, and an
/// interior has its district's.
class Atlas {
public:
    static constexpr int kTiers = 7;
    /// Stands outside the numbering, on the last map.
    static constexpr int kLastHorde = 1024;

    /// By the ids of their rows.
    struct Tier {
        std::set<int> groups, boxes, givers;
        std::vector<int> points; ///< one entry for each collection point
    };

    Atlas();

    [[nodiscard]] const Tier& tier(int number) const { return tiers_.at(static_cast<std::size_t>(number - 1)); }

    /// All that can be found, gathered or made by a party that has been through the tiers up to this one.
    [[nodiscard]] std::set<int> goodsBy(int lastTier) const;
    /// The people whom the tasks of those tiers bring.
    [[nodiscard]] int peopleBy(int lastTier) const;
    /// The lowest tier in which this task can be finished, after all that it waits for.
    [[nodiscard]] int tierOfTask(int taskId) const;

private:
    std::array<Tier, kTiers> tiers_;
};

} // namespace tolvane
