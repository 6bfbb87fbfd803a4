#pragma once

#include "rules/party/ItemOperations.h"
#include "rules/party/ItemStore.h"
#include "rules/tables/ListValues.h"

namespace tolvane {

class Game;

/// The stacks that the player has set aside to turn into the kitchen's food and water, or into the defence post's
/// weapon points. They are out of the pack meanwhile and never saved, so they must be committed or given back.
class Staging {
public:
    enum class Target { kitchen, weapons };

    Staging(Game& game, Target target);

    /// The staged stacks. Units go back to the pack as from any other store.
    [[nodiscard]] ItemStore& store() { return store_; }

    /// Whether the target has a use for this item.
    [[nodiscard]] bool accepts(const ItemStack& stack) const;

    /// Moves a whole stack of the pack, which is accepted, into an entry of its own.
    void stage(ItemStack stack);

    /// Converts all that is staged and returns its vessels to the pack. Points above the building's cap are lost.
    std::vector<LostVessel> commit();

    /// The pack has room for it all, since it all came from there after the last commit.
    void giveBack();

private:
    void addPoints();

    Game& game_;
    Target target_;
    StoreRecord record_;
    ItemStore store_;
};

/// The most points that the kitchen and the defence post keep at their levels.
[[nodiscard]] FoodWater kitchenCap(const Game& game);
[[nodiscard]] int weaponCap(const Game& game);

} // namespace tolvane
