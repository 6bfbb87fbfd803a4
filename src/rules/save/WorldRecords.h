#pragma once

#include "base/Geometry.h"
#include "rules/tables/ItemStack.h"

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The saved records of the maps and the tasks. Points are in map pixels.

namespace tolvane {

/// Items that the party may take. An entry that has been taken leaves a hole, so the others keep their positions.
using LootList = std::vector<std::optional<ItemStack>>;
inline constexpr std::size_t kMostLootEntries = 28;

/// A visible group of zombies, or a hidden encounter zone.
struct ZombieRecord {
    int id = 0; ///< the enemy group
    Vec2 pos;

    TOLVANE_FIELDS(id, pos)
};

/// A supply box.
struct TreasureRecord {
    LootList data;
    Vec2 pos;
    std::string res;

    TOLVANE_FIELDS(data, pos, res)
};

/// A collection point. The fields of its kind are read through `G_GET_ATTR`.
struct CollectRecord {
    int id = 0;
    Vec2 pos;
    std::optional<int> curStock, preRegenerate_Time; ///< none until the point is first opened

    TOLVANE_FIELDS(id, pos, curStock, preRegenerate_Time)
};

/// A door or a road to another map.
struct ExitRecord {
    std::string mapName;
    int cx = 0, cy = 0;  ///< the tile
    double x = 0, y = 0; ///< the tile's point
    int targetIdx = 0;   ///< the arrival point on the other map
    int direction = 1;   ///< 1 to 4: where a road's arrow points

    TOLVANE_FIELDS(mapName, cx, cy, x, y, targetIdx, direction)
};

struct ArrivalRecord {
    int cx = 0, cy = 0;
    double x = 0, y = 0;
    int targetIdx = 0;

    TOLVANE_FIELDS(cx, cy, x, y, targetIdx)
};

/// A record is known by its address, which in a linked list stays the same when others come and go.
template <class Record>
struct RecordList {
    std::list<Record> data;

    TOLVANE_FIELDS(data)
};

/// A key of the saved game under which nothing is ever stored.
struct EmptyRecord {};

/// What stands on one map that the party has visited.
struct MapPage {
    std::string mapName;
    RecordList<ZombieRecord> zombie;
    RecordList<TreasureRecord> treasure;
    std::list<CollectRecord> collectEvent;
    std::vector<ExitRecord> chuanshong;
    std::vector<ArrivalRecord> jieshou;
    EmptyRecord fruitRes, oreRes, treeRes;

    TOLVANE_FIELDS(mapName, zombie, treasure, collectEvent, chuanshong, jieshou, fruitRes, oreRes, treeRes)
};

struct MapEventRecord {
    std::string curMapName;
    std::string nextMapName;   ///< differs only from a travel request to the next map scene
    std::optional<int> mapIdx; ///< the arrival point that the last request asked for
    /// By the map's file name. In the saved game they stand directly beside the other fields.
    std::map<std::string, MapPage> pages;

    TOLVANE_FIELDS(curMapName, nextMapName, mapIdx)
};

enum class TASK_STATE { unAccept = 1, accepted, waitSubmit, complete };
constexpr TASK_STATE lastOf(TASK_STATE) {
    return TASK_STATE::complete;
}

/// How far one chain of tasks has come.
struct TaskProgress {
    int firstId = 0;
    int doingIndex = 0; ///< the tasks completed so far
    TASK_STATE curState = TASK_STATE::unAccept;
    int curTaskId = 0; ///< `firstId` + `doingIndex`

    TOLVANE_FIELDS(firstId, doingIndex, curState, curTaskId)
};

} // namespace tolvane
