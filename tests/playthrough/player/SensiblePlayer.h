#pragma once

#include "playthrough/player/Supplier.h"

#include <set>

namespace tolvane {

/// Plays the first week as the guide advises, in the home district. It reads the state freely, but acts by touch
/// alone, and keeps no plan between two chores, so the program may be restarted there.
class SensiblePlayer {
public:
    explicit SensiblePlayer(Session& session);

    /// Does the most urgent chore, and answers with its name.
    std::string_view doNextChore();

    [[nodiscard]] const Traveller& traveller() const { return traveller_; }

private:
    // The chores, most urgent first. Each answers whether it had anything to do.
    bool eat();
    bool searchFirstRoom();
    bool findCamp();
    bool wearNewGear();
    bool runCampErrand();
    bool fillBelts();
    bool awaitTide();
    bool bringLoadHome();
    bool forageIfShort();
    bool rest();
    bool helpSurvivors();
    bool cook();
    bool search();
    bool makeGear();
    bool hunt();
    bool layInProvisions();
    bool idle();

    /// Gets a piece from the pack or the warehouse onto a member.
    bool handOver(std::size_t member, int id);
    bool sleepInCamp(int hours);

    [[nodiscard]] bool wears(std::size_t member, int id) const;
    [[nodiscard]] bool canAnswer(const TaskProgress& chain) const;
    /// The most hit points of a group that the party seeks out, as it is now.
    [[nodiscard]] int courage() const;
    [[nodiscard]] double weakestShare() const;
    [[nodiscard]] bool isTideNear() const;
    [[nodiscard]] Game& game() const { return session_.game(); }

    Session& session_;
    Traveller traveller_{session_};
    Supplier supplier_{session_, traveller_};
    Packer packer_{session_};
    Steward steward_{session_};
    std::set<int> homeGivers_;
};

} // namespace tolvane
