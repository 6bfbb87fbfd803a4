/*
 * Takes one step of aimless play: search the nearest place while the pack has room, else walk to
 * the nearest group however strong, else stroll.
 */
#include "playthrough/player/CarelessPlayer.h"

#include "playthrough/player/Survey.h"

#include <limits>

namespace tolvane {

void CarelessPlayer::doNextChore() {
    const Game& game = session_.game();
    traveller_.settle();
    if (const auto places = unsearchedPlaces(game); !places.empty() && game.pack().freeGrids() > 0) {
        traveller_.search(traveller_.nearest(places));
    } else if (const auto groups = groupsUpTo(game, std::numeric_limits<int>::max()); !groups.empty()) {
        traveller_.goTo(traveller_.nearest(groups));
    } else {
        stroll();
    }
    traveller_.settle();
}

void CarelessPlayer::stroll() {
    const auto& pages = session_.data().mapEvent.pages;
    // The counter wraps round the known pages, which must not be empty, as their number is the
    // divisor.
    const auto next = std::next(pages.begin(), static_cast<std::ptrdiff_t>(strolls_++ % pages.size()));
    traveller_.goTo({pages.contains(Traveller::kHome) ? next->first : Traveller::kHome});
}

} // namespace tolvane
