/*
 * Picks the groups that aren't visible out of a map's zombie records and counts the party's
 * consecutive steps in each one's circle. The zones point into the caller's list and keep their
 * counts between calls.
 */
#include "rules/world/ZombieDebug.h"

#include "rules/tables/Tables.h"

namespace tolvane {

ZombieDebug::ZombieDebug(const Tables& tables, const std::list<ZombieRecord>& zombies) {
    for (const ZombieRecord& record : zombies) {
        if (const EnemyGroupRow& row = tables.GEnemy_groupData.at(record.id); row.stray_typ != StrayType::visible) {
            zones_.push_back({&record, row.appear_range.value(), row.appear_probability.value()});
        }
    }
}

const ZombieRecord* ZombieDebug::checkRange(Vec2 point) {
    for (Zone& zone : zones_) {
        // The edge itself counts as inside. A single step that ends outside starts the count
        // again.
        if ((point - zone.record->pos).length() > zone.radius) {
            zone.steps = 0;
        } else if (++zone.steps >= zone.stepsToTrigger) {
            // Zones further down the list don't count this step. This zone keeps its count, so
            // another step inside sets it off again.
            return zone.record;
        }
    }
    return nullptr;
}

} // namespace tolvane
