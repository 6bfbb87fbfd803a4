/*
 * Keeps one amount between 1 and the size of the stack, with the slider and the text following it.
 * The buttons change the amount and derive the slider's percent from it, while a touch sets the
 * percent and derives the amount. Both ways end in choose, which holds the limits.
 */
#include "screens/inventory/QuantityPicker.h"

#include "engine/ui/Slider.h"
#include "rules/Game.h"
#include "rules/Texts.h"

namespace tolvane {
namespace {

/// In whole numbers, because in real ones 14 % of 50 is a hair above 7.
int divideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

QuantityPicker::QuantityPicker(Stage& stage, Context& context, const ItemStack& stack,
                               std::function<void(int)> onConfirm)
    : Screen(stage, context, "csd/packSelect.csb"), slider_(widget<Slider>("slider")), most_(stack.num) {
    const GoodsRow& goods = game().tables().goods(stack.id);
    setText("name", goods.name);
    widget<Sprite>("icon").setFrame(goods.res);
    // Half is rounded up: a stack of 5 gives 250 / 100 and opens at 3.
    slideTo(50);

    onTap("addBtn", [this] { stepBy(1); });
    onTap("subtractBtn", [this] { stepBy(-1); });
    // The panel lies over the slider and is easier to hit, so every drag comes through it.
    widget("panel").onTouch([this](const Touch& touch) {
        const double along = touch.position.x - slider_.screenRect().x;
        if (touch.isDown()) {
            slideTo(static_cast<int>(std::ceil(along * 100 / slider_.size().width)));
        }
    });
    onTap("okBtn", [this, onConfirm = std::move(onConfirm)] {
        onConfirm(value_);
        close();
    });
    onTap("closeBtn", [this] { close(); });
    onTap("maskLayer", [this] { close(); });
}

void QuantityPicker::stepBy(int step) {
    choose(value_ + step);
    // Set directly rather than through slideTo, whose rounding could change the amount again: 1 of
    // 3 becomes 34 %, which slideTo would turn into 2.
    slider_.setPercent(divideRoundingUp(value_ * 100, most_));
}

void QuantityPicker::slideTo(int percent) {
    slider_.setPercent(percent);
    choose(divideRoundingUp(slider_.percent() * most_, 100));
}

void QuantityPicker::choose(int value) {
    // A touch beside the slider can ask for less than 1 or more than the stack; this brings it
    // back. The stack must hold at least 1, as std::clamp needs ordered bounds.
    value_ = std::clamp(value, 1, most_);
    setText("text", formatText("%d/%d", value_, most_));
}

} // namespace tolvane
