#pragma once

#include "rules/json/Fields.h"

#include <cstddef>
#include <vector>

// What the list values of several tables are parsed into. A struct takes the elements of "a,b" in the order of its
// fields, and a vector of structs is written "a,b;a,b". A list that a row leaves out is empty.

namespace tolvane {

/// So many of one item, piece of equipment or zombie kind.
struct IdCount {
    int id = 0;
    int num = 0;

    bool operator==(const IdCount&) const = default;
    TOLVANE_FIELDS(id, num)
};

struct FoodWater {
    int food = 0;
    int water = 0;

    TOLVANE_FIELDS(food, water)
};

/// Joins two lists of a row that belong together by position.
[[nodiscard]] inline std::vector<IdCount> pairUp(const std::vector<int>& ids, const std::vector<int>& counts) {
    std::vector<IdCount> pairs;
    pairs.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        pairs.push_back({ids[i], counts.at(i)});
    }
    return pairs;
}

} // namespace tolvane
