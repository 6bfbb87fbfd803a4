#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tolvane {

/// A picture file of equal cells in a row, one for each character from `first` on.
struct DigitStrip {
    const char* picture;
    Size cell;
    char first;
};

/// Shows a number in the cells of a digit strip, anchored at its middle.
class DigitLabel : public Node {
public:
    DigitLabel(Stage& stage, const DigitStrip& strip, std::string text = {});

    DigitLabel& setText(std::string text);
    [[nodiscard]] const std::string& text() const { return text_; }

protected:
    void draw(const Brush& brush) override;

private:
    DigitStrip strip_;
    const SpriteFrame& picture_;
    std::string text_;
};

} // namespace tolvane
