#pragma once

#include "rules/tables/ListValues.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The rows of the calendar, the maps and what stands on them. Times are game minutes unless they say otherwise.

namespace tolvane {

/// The one record of `GTimeData`.
struct TimeRow {
    int oneDaySecondNum = 0; ///< the length of a day
    int oneStepTime = 0;     ///< what a step costs outdoors
    std::optional<int> fightTime;

    TOLVANE_FIELDS(oneDaySecondNum, oneStepTime, fightTime)
};

/// A row of `GDaynight_timeData`: one day of the year.
struct CalendarRow {
    int id = 0;
    int season = 1; ///< 1 spring to 4 winter
    std::optional<int> season_days;
    int day_begins = 0, day_end = 0; ///< the first and the last minute of daylight
    double temperature_day = 0;
    std::optional<double> temperature_night;
    int rain_up = 0, rain_down = 0, rain_max = 0;

    TOLVANE_FIELDS(id, season, season_days, day_begins, day_end, temperature_day, temperature_night, rain_up, rain_down,
                   rain_max)
};

/// A row of `GMap_messageData`.
struct MapRow {
    int id = 0;
    std::string map_name;                          ///< the tiled map's file name
    std::optional<std::string> name, danger_level; ///< of a district; an interior has neither
    std::string fightday_backdrop;
    std::optional<std::string> fightnight_backdrop;

    TOLVANE_FIELDS(id, map_name, name, danger_level, fightday_backdrop, fightnight_backdrop)
};

/// A row of `GSupply_boxData`.
struct SupplyBoxRow {
    int id = 0;
    std::vector<int> items, number;
    std::string res;
    std::optional<int> rebirth_time;
    std::optional<std::string> beizhu;

    TOLVANE_FIELDS(id, items, number, res, rebirth_time, beizhu)
};

enum class CollectionType { ordinary = 1, water };
constexpr CollectionType lastOf(CollectionType) {
    return CollectionType::water;
}

/// One way to gather at a collection point.
struct CollectionTool {
    std::optional<int> id;   ///< none for bare hands
    std::vector<int> number; ///< the yield, by position in the row's `item`
    int time = 0;
};

/// A row of `GCollectionData`: a kind of collection point.
struct CollectionRow {
    static constexpr int kLastTool = 5;

    int id = 0;
    std::string name;
    CollectionType typ = CollectionType::ordinary;
    std::string res, sound;
    std::vector<int> item;
    std::optional<int> tool_1, tool_2, tool_3, tool_4, tool_5;
    std::vector<int> tool_0_number, tool_1_number, tool_2_number, tool_3_number, tool_4_number, tool_5_number;
    std::optional<int> tool_0_time, tool_1_time, tool_2_time, tool_3_time, tool_4_time, tool_5_time;
    int stock = 0;
    int regenerate_number = 0;
    int regenerate_time = 1;            ///< days
    std::vector<int> regenerate_season; ///< four flags, from spring
    FoodWater food_water;

    /// The fields of tool 1 to `kLastTool`, or of bare hands for 0, if the point offers that.
    [[nodiscard]] std::optional<CollectionTool> tool(int number) const;

    TOLVANE_FIELDS(id, name, typ, res, sound, item, tool_1, tool_2, tool_3, tool_4, tool_5, tool_0_number,
                   tool_1_number, tool_2_number, tool_3_number, tool_4_number, tool_5_number, tool_0_time, tool_1_time,
                   tool_2_time, tool_3_time, tool_4_time, tool_5_time, stock, regenerate_number, regenerate_time,
                   regenerate_season, food_water)
};

/// When a task shows: once the task `contactnum` is complete, from day `contactnum` on, or at once, told on the map
/// that `contactnum` names or, for 0, at the campsite.
enum class TaskContact { afterTask = 1, fromDay, atPlace };
constexpr TaskContact lastOf(TaskContact) {
    return TaskContact::atPlace;
}

/// The buttons under the last line of a task's offer.
enum class TaskKind { accept = 1, fight, okOnly };
constexpr TaskKind lastOf(TaskKind) {
    return TaskKind::okOnly;
}

enum class TaskTarget { holdItems = 1, killMonsters, doneWhenAccepted, neverDone4, neverDone5, winBattle };
constexpr TaskTarget lastOf(TaskTarget) {
    return TaskTarget::winBattle;
}

/// Who gives a task or takes it back: the marker's picture, and the name of the spot on the map.
struct TaskNpc {
    std::string icon;
    int id = 0;

    TOLVANE_FIELDS(icon, id)
};

struct DialogueLine {
    std::string picture, speaker, text;

    TOLVANE_FIELDS(picture, speaker, text)
};

/// A row of `GTaskData`.
struct TaskRow {
    static constexpr int kFirstId = 10001;

    int id = 0;
    int groupid = 0; ///< the chain
    TaskContact contact = TaskContact::atPlace;
    std::variant<int, std::string> contactnum;
    TaskKind kind = TaskKind::okOnly;
    std::optional<TaskNpc> acceptnpc, reachnpc;
    std::vector<DialogueLine> acceptCG1, ingCG, reachCG1; ///< when offered, under way and done
    std::optional<TaskTarget> target;
    std::vector<IdCount> targetnum;
    std::optional<int> battleid, people;
    std::vector<IdCount> reward;
    std::optional<std::string> name;
    std::optional<int> type, nextid;

    TOLVANE_FIELDS(id, groupid, contact, contactnum, kind, acceptnpc, reachnpc, acceptCG1, ingCG, reachCG1, target,
                   targetnum, battleid, people, reward, name, type, nextid)
};

} // namespace tolvane
