/*
 * Keeps one flag and derives the looks from it: `setSelected` restyles the title at once, while
 * `restingFrame` picks the picture anew on each call.
 */
#include "engine/ui/CheckBox.h"

namespace tolvane {

CheckBox::CheckBox(Stage& stage, std::string_view selectedFrame, TextStyle titleStyle, TextStyle selectedTitleStyle)
    : Button(stage),
      selectedFrame_(lookUp(selectedFrame)),
      titleStyle_(std::move(titleStyle)),
      selectedTitleStyle_(std::move(selectedTitleStyle)) {
    setSelected(false);
}

CheckBox& CheckBox::setSelected(bool selected) {
    isSelected_ = selected;
    title().setStyle(selected ? selectedTitleStyle_ : titleStyle_);
    return *this;
}

CheckBox& CheckBox::onChange(std::function<void(bool)> handler) {
    // The flag is read when the handler runs, not when it is registered.
    onTap([this, handler = std::move(handler)] { handler(isSelected_); });
    return *this;
}

void CheckBox::touched(const Touch& touch) {
    Button::touched(touch);
    if (touch.phase == Touch::Phase::ended) {
        setSelected(!isSelected_);
    }
}

const SpriteFrame* CheckBox::restingFrame() const {
    // Without a selected frame the button's own stays, and only the title tells the states apart.
    return isSelected_ && selectedFrame_ != nullptr ? selectedFrame_ : Button::restingFrame();
}

} // namespace tolvane
