/*
 * Gathers one tool's numbered fields, or those of bare hands, into a single record, or gives
 * nothing if all are unset.
 */
#include "rules/tables/WorldRows.h"

#include <array>

namespace tolvane {

std::optional<CollectionTool> CollectionRow::tool(int number) const {
    const std::array<std::optional<int>, kLastTool + 1> ids{std::nullopt, tool_1, tool_2, tool_3, tool_4, tool_5};
    const std::array yields{&tool_0_number, &tool_1_number, &tool_2_number,
                            &tool_3_number, &tool_4_number, &tool_5_number};
    const std::array times{tool_0_time, tool_1_time, tool_2_time, tool_3_time, tool_4_time, tool_5_time};

    const auto place = static_cast<std::size_t>(number);
    // `at` throws for a number outside 0 to 5, which keeps the plain indexing after it in range.
    if (!ids.at(place) && yields[place]->empty() && !times[place]) {
        return std::nullopt;
    }
    return CollectionTool{ids[place], *yields[place], times[place].value_or(0)};
}

} // namespace tolvane
