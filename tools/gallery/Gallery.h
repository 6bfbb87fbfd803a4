#pragma once

#include "support/Session.h"

namespace tolvane {

/// Writes one PNG for each screen and state.
class Gallery {
public:
    /// Takes only the series whose name holds `filter`.
    Gallery(std::string folder, std::string filter, Size pixels);

    /// Plays one series of shots. If it fails, that is printed, and the others go on.
    void series(const std::string& name, const std::function<void()>& play);

    /// Writes what the player sees now to "<series>-<name>.png".
    void shoot(HeadlessPlayer& player, const std::string& name);

    [[nodiscard]] int failures() const { return failures_; }

private:
    std::string folder_;
    std::string filter_;
    Size pixels_;
    std::string series_;
    int failures_ = 0;
};

// Each area of the game has a file of its own, and main.cpp calls them all.
void campsiteShots(Gallery& gallery);
void commonShots(Gallery& gallery);
void combatShots(Gallery& gallery);
void mapShots(Gallery& gallery);
void monsterShots(Gallery& gallery);
void inventoryShots(Gallery& gallery);
void craftingShots(Gallery& gallery);

} // namespace tolvane
