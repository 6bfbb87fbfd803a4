#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvane {

/// Says what is wrong with a design table or a saved game, and where: "GItemData.1024.name: expected a text".
class DataError : public std::runtime_error {
public:
    DataError(std::string place, std::string_view problem) : std::runtime_error(place.append(": ").append(problem)) {}
};

} // namespace tolvane
