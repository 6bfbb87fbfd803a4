/*
 * Keeps a sorted list of monsters by distance, with a map from id to the same distance for
 * lookups. Both must change together, as they do here.
 */
#include "rules/combat/DistanceList.h"

#include "rules/combat/Corridor.h"

#include <algorithm>

namespace tolvane {

void DistanceList::Update(const MonsterMap& monsters) {
    for (Entry& entry : entries_) {
        // Runs before new monsters are added, so these keep kUnmeasured until the next update.
        entry.distance = distanceById_[entry.id] = corridor::distanceAt(entry.monster->position().y);
    }
    for (const auto& [id, monster] : monsters) {
        if (distanceById_.try_emplace(id, kUnmeasured).second) {
            entries_.push_back({id, kUnmeasured, &monster});
        }
    }
    const auto isFarther = [](const Entry& left, const Entry& right) { return left.distance > right.distance; };
    // Equal neighbours count as sorted, so the sort runs only when a monster has overtaken
    // another.
    if (!std::is_sorted(entries_.begin(), entries_.end(), isFarther)) {
        std::stable_sort(entries_.begin(), entries_.end(), isFarther);
    }
}

void DistanceList::removeDistanceBarCtrById(int id) {
    distanceById_.erase(id);
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

std::optional<DistanceList::Entry> DistanceList::nearestDistanceMonster() const {
    // The smallest distance is at the back: with 12, 7 and -1, the unmeasured monster is returned.
    return entries_.empty() ? std::nullopt : std::optional{entries_.back()};
}

std::optional<int> DistanceList::getMonsterDistance(int id) const {
    const auto found = distanceById_.find(id);
    return found == distanceById_.end() ? std::nullopt : std::optional{found->second};
}

} // namespace tolvane
