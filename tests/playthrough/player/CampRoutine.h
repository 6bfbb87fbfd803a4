#pragma once

#include "playthrough/player/Steward.h"

namespace tolvane {

/// Decides what there is to do at the campsite, and has the steward do it.
class CampRoutine {
public:
    explicit CampRoutine(Session& session) : game_(session.game()), steward_(session) {}

    /// Does the first errand that is due, and answers whether there was one.
    bool runErrand();

    /// What the pack holds that is of no use on the road.
    [[nodiscard]] std::vector<int> ballast() const;

private:
    bool unload();
    bool takeProvisions();
    bool collectProducts();
    bool welcomeExpedition();
    bool postDefenders();
    bool sendExpedition();
    /// Towards that many points in the kitchen, from what the pack can spare.
    bool stockKitchen(int stored, int wanted, std::optional<int> ItemRow::*conversion);

    [[nodiscard]] bool belongsInPack(int id) const;
    [[nodiscard]] int hoursToTide() const;

    Game& game_;
    Steward steward_;
};

/// The game minutes until the next tide is due.
[[nodiscard]] int minutesToTide(const Game& game);

} // namespace tolvane
