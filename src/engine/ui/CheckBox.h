#pragma once

#include "engine/ui/Button.h"

namespace tolvane {

/// A button that each tap selects or unselects.
class CheckBox : public Button {
public:
    /// The title takes `titleStyle` while the box is not selected, and `selectedTitleStyle` while it is.
    CheckBox(Stage& stage, std::string_view selectedFrame, TextStyle titleStyle, TextStyle selectedTitleStyle);

    /// Doesn't count as a change.
    CheckBox& setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return isSelected_; }

    /// Called with the new state after each tap.
    CheckBox& onChange(std::function<void(bool selected)> handler);

protected:
    void touched(const Touch& touch) override;
    [[nodiscard]] const SpriteFrame* restingFrame() const override;

private:
    const SpriteFrame* selectedFrame_;
    TextStyle titleStyle_;
    TextStyle selectedTitleStyle_;
    bool isSelected_ = false;
};

} // namespace tolvane
