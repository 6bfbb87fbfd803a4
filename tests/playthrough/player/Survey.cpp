/*
 * Reads the saved map pages and the design tables, and lists what is worth walking to, without
 * changing either. The button names built here must match those of the objects on the map, because
 * Traveller looks its target up by name and throws if there is none.
 */
#include "playthrough/player/Survey.h"

#include "rules/world/Gathering.h"
#include "rules/world/MapNames.h"

namespace tolvane {
namespace {

// A yield of 2 units worth 3 each and 1 unit worth 0 comes to 6.
int worthOfYield(const CollectionRow& row, const CollectionTool& tool, const Worth& worth) {
    int sum = 0;
    for (const auto [id, num] : pairUp(row.item, tool.number)) {
        sum += worth(id) * num;
    }
    return sum;
}

} // namespace

std::vector<Place> unsearchedPlaces(const Game& game) {
    const auto& pages = game.data().mapEvent.pages;
    std::vector<Place> places;
    for (const auto& [map, page] : pages) {
        for (const TreasureRecord& box : page.treasure.data) {
            places.push_back({map, "box", box.pos});
        }
        for (const ExitRecord& exit : page.chuanshong) {
            // A room without a page of its own counts as not entered. Its place has no button, so
            // arriving there is enough.
            if (isInRoom(exit.mapName) && !pages.contains(exit.mapName)) {
                places.push_back({exit.mapName});
            }
        }
    }
    return places;
}

std::vector<Place> groupsUpTo(const Game& game, int hitPoints) {
    std::vector<Place> places;
    for (const auto& [map, page] : game.data().mapEvent.pages) {
        for (const ZombieRecord& record : page.zombie.data) {
            const EnemyGroupRow& group = game.tables().GEnemy_groupData.at(record.id);
            // Groups of another stray type are left out, however weak they are.
            if (group.stray_typ == StrayType::visible && hitPointsOf(game.tables(), group) <= hitPoints) {
                places.push_back({map, "zombie_" + std::to_string(group.id), record.pos});
            }
        }
    }
    return places;
}

int hitPointsOf(const Tables& tables, const EnemyGroupRow& group) {
    int sum = 0;
    // Three enemies of 20 points and one of 50 make 110.
    for (const auto [kind, num] : pairUp(group.enemy_id, group.group_number)) {
        sum += tables.GEnemyData.at(kind).hp * num;
    }
    return sum;
}

std::optional<Source> bestSource(const Game& game, const Worth& worth) {
    std::optional<Source> best;
    int most = 0;
    for (const auto& [map, page] : game.data().mapEvent.pages) {
        for (const CollectRecord& point : page.collectEvent) {
            // Regrowth is worked out on a copy, so that the survey sees today's stock while the
            // saved record stays as it is.
            CollectRecord regrown = point;
            regrow(game, regrown);
            const CollectionRow& row = game.tables().GCollectionData.at(point.id);
            for (int number = kBareHands; number <= CollectionRow::kLastTool; ++number) {
                const std::optional<CollectionTool> tool = row.tool(number);
                // A tool without an item id needs nothing in the pack.
                if (!tool || regrown.curStock == 0 || (tool->id && toolsInPack(game, row, number) == 0)) {
                    continue;
                }
                // On a tie the source found first stays, and a worth of 0 never gets in.
                if (const int value = worthOfYield(row, *tool, worth); value > most) {
                    most = value;
                    // Points to the saved record and not to the copy, which ends with this turn of
                    // the loop. Supplier compares this pointer to tell whether it is still at the
                    // same point.
                    best = Source{{map, "collect_" + std::to_string(point.id), point.pos}, &point, number};
                }
            }
        }
    }
    return best;
}

} // namespace tolvane
