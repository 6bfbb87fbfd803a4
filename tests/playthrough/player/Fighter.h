#pragma once

#include "rules/tables/GoodsRows.h"
#include "rules/world/MapEventManager.h"

#include <string>

namespace tolvane {

class MainScene;
class Monster;
class Role;
class Session;

struct FightReport {
    FightRecord against;
    int day = 0;
    bool isWon = false;
    double seconds = 0;
    double hpLost = 0; ///< before any healing
    int fallen = 0;
    int beltItemsUsed = 0;
};

/// Plays a fight at a person's pace: heals whoever is badly hurt, throws at crowds and swaps a gun that has run dry.
class Fighter {
public:
    /// The fight scene must be running.
    explicit Fighter(Session& session);

    /// Returns at the moment of the win or the defeat.
    FightReport fight();

private:
    /// Each of these answers whether it did something.
    bool swapEmptyGun(Role& member);
    bool useBelt(Role& member);

    [[nodiscard]] std::optional<Vec2> whomToHeal(const ItemRow& medicine) const;
    [[nodiscard]] std::optional<Vec2> whereToThrow(const ItemRow& bomb) const;
    /// The hit points that a bomb which lands on this monster takes from it and from those around it.
    [[nodiscard]] double harmAround(const Monster& target, const ItemRow& bomb) const;

    /// The fight may end between any two touches, which takes the buttons away.
    bool tryTap(const std::string& widget);
    void countFrame();

    Session& session_;
    MainScene& scene_;
    FightReport report_;
    std::array<double, kPartySize> lastHp_{};
};

} // namespace tolvane
