#pragma once

#include "rules/json/Fields.h"

#include <string>
#include <vector>

// The saved records of the campsite. Times are game minutes.

namespace tolvane {

struct MakeQueueItem {
    int id = 0;
    int num = 1;
    int endTime = 0; ///< the same in every item of an entry
    int people = 0;  ///< bound by the whole entry; the same in every item of it

    TOLVANE_FIELDS(id, num, endTime, people)
};

/// A recipe that has been started: one item for each product.
using MakeQueueEntry = std::vector<MakeQueueItem>;

/// The workshop, and what the kitchen shares with it.
struct MakeQueueRecord {
    int level = 1;
    std::vector<MakeQueueEntry> queue;

    TOLVANE_FIELDS(level, queue)
};

struct KitchenRecord : MakeQueueRecord {
    int storageFood = 0, storageWater = 0;

    TOLVANE_FIELDS(level, queue, storageFood, storageWater)
};

struct ResidenceRecord {
    int level = 1;

    TOLVANE_FIELDS(level)
};

struct DefenseRecord {
    int weaponValue = 0;
    int peopleValue = 0; ///< defenders, who also count as working
    int level = 1;

    TOLVANE_FIELDS(weaponValue, peopleValue, level)
};

/// People who came back from an expedition, and when they will be idle again.
struct RecoveryEntry {
    int recoverTime = 0;
    int num = 0;

    TOLVANE_FIELDS(recoverTime, num)
};

struct ExpeditionRecord {
    int id = 0; ///< the mission
    std::string name;
    int people = 0, weapon = 0, food = 0, water = 0;
    int endTime = 0;
    int successRate = 0; ///< percent; it may exceed 100

    TOLVANE_FIELDS(id, name, people, weapon, food, water, endTime, successRate)
};

} // namespace tolvane
