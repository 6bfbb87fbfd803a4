#pragma once

#include "rules/camp/Recipes.h"
#include "screens/common/Screen.h"

#include <span>

namespace tolvane {

class MakeUICtr;

/// The crafting screen. The kitchen and the workshop queue a recipe; by hand it is made on the spot, from the pack.
class MakeLayer : public Screen {
public:
    MakeLayer(Stage& stage, Context& context, MakeType type);

private:
    void showWidgetsOfType();
    /// Of these check boxes exactly one is selected, at first the one at `first`. `onChosen` gets a box's position.
    void groupBoxes(std::span<const std::string_view> names, std::size_t first,
                    const std::function<void(std::size_t)>& onChosen);

    /// Brings the list and every figure up to date with the filter and the stores.
    void refresh();

    void make();
    void makeInQueue(Building building, const FormulaRow& recipe);
    void makeByHand(const FormulaRow& recipe);
    void afterMaking();

    MakeType type_;
    RecipeFilter filter_;
    MakeUICtr& recipes_;
};

} // namespace tolvane
