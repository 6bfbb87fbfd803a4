#pragma once

#include "rules/tables/TableSources.h"
#include "rules/tables/Tables.h"

namespace tolvane {

/// Reads and checks every table. A missing or unknown field, a wrong type, an id that names no row and paired lists of
/// unequal length throw a `DataError` that names the table, the row and the field.
[[nodiscard]] Tables loadTables(const TableSources& sources);

} // namespace tolvane
