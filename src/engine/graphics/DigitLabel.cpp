/*
 * Shows a text by stamping one cell of a picture for each character. The strip must hold its
 * characters side by side in character order up to '9', because a character's distance from the
 * strip's first one selects its cell. Characters outside that range are reported and removed when
 * the text is set, so drawing never meets them.
 */
#include "engine/graphics/DigitLabel.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace tolvane {

DigitLabel::DigitLabel(Stage& stage, const DigitStrip& strip, std::string text)
    : Node(stage), strip_(strip), picture_(stage.resources().frame(strip.picture)) {
    setAnchor({0.5, 0.5});
    setText(std::move(text));
}

DigitLabel& DigitLabel::setText(std::string text) {
    text_ = std::move(text);
    std::erase_if(text_, [this](char character) {
        const bool isLacking = character < strip_.first || character > '9';
        if (isLacking) {
            stage().resources().report(fmt::format("{} lacks the character '{}'", strip_.picture, character));
        }
        return isLacking;
    });
    setSize({strip_.cell.width * static_cast<double>(text_.size()), strip_.cell.height});
    return *this;
}

void DigitLabel::draw(const Brush& brush) {
    if (!picture_.texture) {
        return;
    }
    // A 30-unit cell in a picture 300 units and 600 texels wide covers 60 texels; with '0' first,
    // '3' starts at texel 180.
    const double texelsWide = strip_.cell.width * picture_.texels.width / picture_.size.width;
    double x = 0;
    for (const char character : text_) {
        brush.stamp(*picture_.texture, {(character - strip_.first) * texelsWide, 0, texelsWide, picture_.texels.height},
                    {x, 0, strip_.cell.width, strip_.cell.height});
        x += strip_.cell.width;
    }
}

} // namespace tolvane
