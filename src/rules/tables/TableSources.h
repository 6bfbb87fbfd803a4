#pragma once

#include <map>
#include <string>

namespace tolvane {

/// The JSON text of each design table, by the table's name.
using TableSources = std::map<std::string, std::string>;

/// The files of assets/tables/, which the build compiles into the program.
[[nodiscard]] TableSources embeddedTableSources();

} // namespace tolvane
