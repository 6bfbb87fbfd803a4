#pragma once

#include "Report.h"

// The parts of the balance report.

namespace tolvane {

class Atlas;

/// Whole games from their first frame: a sensible player's, and a careless one's.
void reportWeeks(Report& report);
/// That the load-outs and defence posts which the fights assume can be had by then.
void reportLoadOuts(Report& report, const Atlas& atlas);
/// Every group on the maps and every task's battle, in the real fight scene.
void reportFights(Report& report, const Atlas& atlas);
void reportTides(Report& report);
/// What the top buildings cost, and how long the land takes to yield it.
void reportBuildings(Report& report, const Atlas& atlas);

} // namespace tolvane
