#pragma once

#include "rules/combat/EntityManager.h"

#include <unordered_map>

namespace tolvane {

/// How far each monster is from the front line, measured once a tick. All ranges in a fight go by it.
class DistanceList {
public:
    /// The distance of a monster in the tick in which it is first listed. It is the nearest then, and out of all range.
    static constexpr int kUnmeasured = -1;

    struct Entry {
        int id = 0;
        int distance = kUnmeasured;
        const Monster* monster = nullptr;
    };

    /// Measures the monsters that are listed, and lists the new ones.
    void Update(const MonsterMap& monsters);
    /// Must be called before a monster is destroyed, whether or not it has been listed.
    void removeDistanceBarCtrById(int id);

    /// Farthest first; equal distances keep their order.
    [[nodiscard]] const std::vector<Entry>& getDistanceList() const { return entries_; }
    [[nodiscard]] std::optional<Entry> nearestDistanceMonster() const;
    /// None for a monster that isn't listed.
    [[nodiscard]] std::optional<int> getMonsterDistance(int id) const;

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, int> distanceById_;
};

} // namespace tolvane
