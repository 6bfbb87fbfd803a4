#pragma once

#include "support/Session.h"

namespace tolvane {

/// Hunger or thirst, as the survivors feel it and as items still it.
struct Need {
    double RoleRow::*level;
    double RoleAttributes::*full;
    std::optional<int> ItemRow::*effect;

    [[nodiscard]] double shareOf(const RoleAttributes& role) const { return role.*level / role.*full; }
    /// The points that one unit gives. What is mainly drink doesn't count as food, nor the other way round.
    [[nodiscard]] int pointsIn(const Tables& tables, int id) const;
    [[nodiscard]] int pointsIn(const Tables& tables, const ItemStore& store) const;
    /// In the pack and the warehouse together.
    [[nodiscard]] int pointsInStore(const Game& game) const;
};

inline constexpr Need kHunger{&RoleRow::food, &RoleAttributes::fullfood, &ItemRow::food};
inline constexpr Need kThirst{&RoleRow::water, &RoleAttributes::fullwater, &ItemRow::water};

/// Works the backpack and hand-crafting, on the map or in camp. Members are named by their positions.
class Packer {
public:
    explicit Packer(Session& session) : session_(session) {}

    /// If anybody is below this share of food or water, everybody has as much as goes down without waste.
    /// Returns whether there was a meal.
    bool eatAndDrink(double belowShare);

    /// A weapon goes into the first hand. Beside a pistol the old weapon stays, for when the rounds run out.
    void wear(std::size_t member, int id);

    void putOnBelt(std::size_t member, int id, int num);

    void makeByHand(int recipeId);

    /// Selects a recipe on the open crafting screen, and taps its button.
    void orderRecipe(int recipeId);

private:
    /// Of what the member can take without waste, the smallest stack, so that grids come free.
    [[nodiscard]] std::optional<int> helpingFor(const RoleAttributes& role, const Need& need) const;
    void turnTo(std::size_t member);
    void operate(int id, std::string_view operation);

    Session& session_;
};

} // namespace tolvane
