/*
 * Loads the maps once, in the constructor, and sorts what they hold into tiers; the queries
 * afterwards only combine those tiers with the design tables. The goods open to a party are found
 * by repeated passes, since tools open collection points and materials open recipes. Tasks are
 * placed by the people who give and receive them and by the tasks they follow, which in turn
 * decides whose battles and rescued people count.
 */
#include "Atlas.h"

#include "engine/graphics/TileMapData.h"
#include "rules/world/MapNames.h"
#include "screens/map/ReadTiledMap.h"
#include "support/Session.h"

namespace tolvane {
namespace {

// Adds to what the tier already has, as several districts and interiors can share one. Ids of
// groups, boxes and givers merge in sets, while points keep their duplicates, because their number
// matters to anyone who adds up yields.
void addContents(Atlas::Tier& tier, const TileMapData& map) {
    const MapPlan plan = readPlan(map);
    for (const MapPlan::Object& group : plan.diren) {
        tier.groups.insert(group.id);
    }
    for (const MapPlan::Object& box : plan.xiangzi) {
        tier.boxes.insert(box.id);
    }
    for (const MapPlan::Object& point : plan.caiji) {
        tier.points.push_back(point.id);
    }
    for (const MapPlan::Object& giver : readObjects(map, "renwu")) {
        tier.givers.insert(giver.id);
    }
}

void addYields(std::set<int>& goods, const CollectionRow& point) {
    for (int number = 0; number <= CollectionRow::kLastTool; ++number) {
        // A tool without an id needs nothing; any other must be among the goods found so far. The
        // result therefore depends on when this runs, and goodsBy calls it again after each gain.
        if (const auto tool = point.tool(number); tool && (!tool->id || goods.contains(*tool->id))) {
            for (const auto [id, num] : pairUp(point.item, tool->number)) {
                if (num > 0) {
                    goods.insert(id);
                }
            }
        }
    }
}

} // namespace

Atlas::Atlas() {
    Session session;
    const auto load = [&](const std::string& name) {
        return TileMapData::load(session.stage().resources(), "map/" + name);
    };
    for (const MapRow& row : designTables().GMap_messageData) {
        // Interiors are added below, through the exits of their district, because they take its
        // tier.
        if (isInRoom(row.map_name)) {
            continue;
        }
        const TileMapData district = load(row.map_name);
        const MapPlan plan = readPlan(district);
        int number = 1;
        for (const MapPlan::Object& group : plan.diren) {
            // The highest group decides: ids 203 and 305 on one map make it tier 3. The last horde
            // would come out as 10, so it is mapped to the top tier by hand. A map without groups
            // stays in tier 1.
            number = std::max(number, group.id == kLastHorde ? kTiers : group.id / 100);
        }
        Tier& tier = tiers_.at(static_cast<std::size_t>(number - 1));
        addContents(tier, district);
        for (const MapPlan::Exit& exit : plan.chuanshong) {
            if (isInRoom(exit.mapName)) {
                addContents(tier, load(exit.mapName));
            }
        }
    }
}

std::set<int> Atlas::goodsBy(int lastTier) const {
    const Tables& tables = designTables();
    std::set<int> goods;
    const auto add = [&](const std::vector<int>& ids) { goods.insert(ids.begin(), ids.end()); };
    for (const IdCount stock : tables.GInitialData.warehouse_item) {
        goods.insert(stock.id);
    }
    for (const RoleRow& role : tables.GRoleData) {
        add(role.initial_equip);
        add(role.initial_item);
    }
    // Repeats until a pass finds nothing new. If 10 goods grow to 14, the check compares 10 with
    // 14 and goes on; if the next pass adds none, it compares 14 with 14 and stops. The set only
    // grows, so this must end.
    for (std::size_t known = 0; std::exchange(known, goods.size()) < goods.size();) {
        for (int number = 1; number <= lastTier; ++number) {
            for (const int id : tier(number).groups) {
                add(tables.GEnemy_groupData.at(id).item);
            }
            for (const int id : tier(number).boxes) {
                add(tables.GSupply_boxData.at(id).items);
            }
            for (const int id : tier(number).points) {
                addYields(goods, tables.GCollectionData.at(id));
            }
        }
        for (const TaskRow& task : tables.GTaskData) {
            if (task.battleid && tierOfTask(task.id) <= lastTier) {
                add(tables.GEnemy_groupData.at(*task.battleid).item);
            }
        }
        for (const FormulaRow& recipe : tables.GFormulaData) {
            if (std::all_of(recipe.materials.begin(), recipe.materials.end(),
                            [&](int id) { return goods.contains(id); })) {
                add(recipe.result_item);
            }
        }
    }
    return goods;
}

int Atlas::peopleBy(int lastTier) const {
    int people = 0;
    for (const TaskRow& task : designTables().GTaskData) {
        people += tierOfTask(task.id) <= lastTier ? task.people.value_or(0) : 0;
    }
    return people;
}

int Atlas::tierOfTask(int taskId) const {
    const TaskRow& task = designTables().GTaskData.at(taskId);
    // Follows the chain of earlier tasks, which must not lead back to itself. If the earlier task
    // needs tier 2 and this one's people stand in tiers 1 and 4, the result is 4. Someone who is
    // in no tier doesn't raise it.
    int last = task.contact == TaskContact::afterTask ? tierOfTask(std::get<int>(task.contactnum)) : 1;
    for (int number = 1; number <= kTiers; ++number) {
        for (const auto& giver : {task.acceptnpc, task.reachnpc}) {
            if (giver && tier(number).givers.contains(giver->id)) {
                last = std::max(last, number);
            }
        }
    }
    return last;
}

} // namespace tolvane
