#pragma once

#include "rules/save/WorldRecords.h"

namespace tolvane {

struct Tables;

/// The hidden encounter zones of one visit to a map. Each counts the steps that the party has taken in it in a row.
class ZombieDebug {
public:
    /// Takes the zones among a page's records, which must outlive it.
    ZombieDebug(const Tables& tables, const std::list<ZombieRecord>& zombies);

    /// Counts a step that has ended at this point. Answers with the first zone that it sets off, or null.
    [[nodiscard]] const ZombieRecord* checkRange(Vec2 point);

private:
    struct Zone {
        const ZombieRecord* record;
        double radius;
        int stepsToTrigger;
        int steps = 0;
    };

    std::vector<Zone> zones_;
};

} // namespace tolvane
