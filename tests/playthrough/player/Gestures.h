#pragma once

#include "support/Session.h"

// What a player does in the same way on several screens.

namespace tolvane {

/// Taps the cell of an item in a scrolling grid, after dragging the grid until the cell shows.
void tapItem(Session& session, const std::string& grid, int id);

/// Sets the open number picker and confirms it. There is no picker for a single unit.
void pickQuantity(Session& session, int quantity);

/// Waits until the progress bar that the last tap started has filled.
void waitForBar(Session& session);

} // namespace tolvane
