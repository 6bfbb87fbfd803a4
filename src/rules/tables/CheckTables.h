#pragma once

#include "rules/tables/Tables.h"

namespace tolvane {

/// Throws a `DataError` for the first row that names what doesn't exist or whose fields don't fit together, so that
/// the rules can follow every id without a test.
void checkTables(const Tables& tables);

} // namespace tolvane
