#pragma once

#include "rules/tables/ItemStack.h"
#include "screens/common/Screen.h"

namespace tolvane {

class Slider;

/// The dialog that asks how many units of a stack are meant, from one to all. It opens at half of them.
class QuantityPicker : public Screen {
public:
    /// Calls back only if the player confirms.
    QuantityPicker(Stage& stage, Context& context, const ItemStack& stack, std::function<void(int num)> onConfirm);

private:
    void stepBy(int step);
    void slideTo(int percent);
    void choose(int value);

    Slider& slider_;
    int most_;
    int value_ = 1;
};

} // namespace tolvane
