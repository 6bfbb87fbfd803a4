#pragma once

#include "rules/tables/GoodsRows.h"
#include "rules/world/MapEventManager.h"

#include <limits>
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

/// How the player takes part in a fight.
struct FightPace {
    double reactionSeconds = 0.7; ///< between two looks at the fight
    bool waitsForTheFirstBlow = false;
};
/// Who has played a few fights.
inline constexpr FightPace kPractised{};
/// Who meets a crowd for the first time: looks on until somebody is hurt, and then takes a while to find the belt, the
/// item and the place to throw it.
inline constexpr FightPace kNewcomer{.reactionSeconds = 3, .waitsForTheFirstBlow = true};
/// Who never touches the fight.
inline constexpr FightPace kOnlyWatching{.reactionSeconds = std::numeric_limits<double>::infinity(),
                                         .waitsForTheFirstBlow = true};

/// Plays a fight at a person's pace: heals whoever is badly hurt, throws at crowds and swaps a gun that has run dry.
class Fighter {
public:
    /// The fight scene must be running.
    explicit Fighter(Session& session, FightPace pace = kPractised);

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
    FightPace pace_;
};

} // namespace tolvane
