#pragma once

#include "playthrough/player/Traveller.h"

namespace tolvane {

/// Roams the home district, opens its boxes and picks its fights, but never eats, gears up, sleeps or prepares.
class CarelessPlayer {
public:
    explicit CarelessPlayer(Session& session) : session_(session) {}

    void doNextChore();

    [[nodiscard]] const Traveller& traveller() const { return traveller_; }

private:
    /// From door to door, for want of anything better.
    void stroll();

    Session& session_;
    Traveller traveller_{session_};
    std::size_t strolls_ = 0;
};

} // namespace tolvane
