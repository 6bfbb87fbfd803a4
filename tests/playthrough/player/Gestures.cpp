/*
 * Turns common touches into single calls that work by what the screen shows.
 */
#include "playthrough/player/Gestures.h"

#include "screens/common/GUtils.h"
#include "screens/inventory/ItemCell.h"

namespace tolvane {

void tapItem(Session& session, const std::string& grid, int id) {
    constexpr int kMostDrags = 8;
    constexpr double kDragLength = 250;
    const std::string cell = grid + "/" + ItemCell::nameFor(id);
    const Vec2 middle = session.find(grid).screenRect().centre();
    for (const double direction : {1, -1}) {
        // Tries one direction for up to eight drags, then the other, checking before each drag. If
        // the cell never shows, the final tap is left to fail.
        for (int drags = 0; drags < kMostDrags && !session.canTap(cell); ++drags) {
            session.drag(middle, middle + Vec2{0, direction * kDragLength});
        }
    }
    session.tap(cell);
}

void pickQuantity(Session& session, int quantity) {
    if (!session.shows("okBtn")) {
        return;
    }
    const auto chosen = [&] { return std::stoi(session.text("text")); };
    // Counts from the number already shown: from 1 to 4 is three taps on the plus button.
    const int gap = quantity - chosen();
    Node& button = session.find(gap > 0 ? "addBtn" : "subtractBtn");
    for (int taps = 0; taps < std::abs(gap); ++taps) {
        session.tap(button);
    }
    session.tap("okBtn");
}

void waitForBar(Session& session) {
    session.wait(GUtils::kProgressSeconds + 0.1);
}

} // namespace tolvane
