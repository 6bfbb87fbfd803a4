/*
 * Breaks a text into lines, measures them and paints them into a texture, which draw stamps inside
 * the node. Changing the text, the style or the box runs layOut, which drops the texture and works
 * out font, lines and sizes anew. The next draw then makes a new texture from render. Both render
 * and draw add the same margin around the text, so they have to agree on it.
 */
#include "engine/graphics/Label.h"

#include "engine/graphics/Resources.h"
#include "engine/platform/Font.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

/// The share of the spare room that goes before the text: none, half or all of it.
template <class Alignment>
double shareBefore(Alignment alignment) {
    // Relies on both enumerations running from 0 to 2 in the order before, middle, after: center
    // is 1, and 1 / 2.0 is 0.5.
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

Label::Label(Stage& stage, std::string text, TextStyle style)
    : Node(stage), text_(std::move(text)), style_(std::move(style)) {
    setAnchor({0.5, 0.5});
    layOut();
}

Label& Label::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layOut();
    }
    return *this;
}

Label& Label::setStyle(TextStyle style) {
    if (style != style_) {
        style_ = std::move(style);
        layOut();
    }
    return *this;
}

Label& Label::setColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    return setStyle(std::move(style));
}

Label& Label::setBox(Size box) {
    box_ = box;
    layOut();
    return *this;
}

void Label::layOut() {
    // Dropped before the font is looked up, so that the old text doesn't linger when the new
    // style's font is missing.
    texture_.reset();
    Resources& resources = stage().resources();
    font_ = resources.font(style_.font);
    if (font_ == nullptr) {
        return;
    }
    lines_ = breakLines(text_, box_.width, [&](char32_t character) {
        const auto advance = font_->advance(character, style_.size);
        if (!advance) {
            resources.report(fmt::format("The font {} lacks U+{:04X}", style_.font, static_cast<unsigned>(character)));
        }
        // A character that the font lacks still takes up room, as wide as the type size: 32 at
        // size 32.
        return advance.value_or(style_.size);
    });
    textSize_ = {0, static_cast<double>(lines_.size()) * font_->lineHeight(style_.size)};
    for (const TextLine& line : lines_) {
        textSize_.width = std::max<double>(textSize_.width, line.width);
    }
    // The box decides only the node's size. textSize_ stays that of the text, and draw aligns by
    // the difference between the two.
    setSize({box_.width > 0 ? box_.width : textSize_.width, box_.height > 0 ? box_.height : textSize_.height});
}

int Label::margin() const {
    // Some strokes reach a little beyond their advance.
    constexpr int kOverhang = 3;
    return style_.outline + kOverhang;
}

Pixels Label::render() const {
    Pixels pixels{static_cast<int>(textSize_.width) + 2 * margin(), static_cast<int>(textSize_.height) + 2 * margin()};
    const auto paintLines = [&](int outline, Color color) {
        int y = margin();
        for (const TextLine& line : lines_) {
            const int x = margin() + static_cast<int>((textSize_.width - line.width) * shareBefore(style_.align));
            // Moving each picture back by its outline makes the outline, the edge and the fill
            // share the same stroke positions.
            pixels.paint(font_->render(line.text, style_.size, outline, color), x - outline, y - outline);
            y += font_->lineHeight(style_.size);
        }
    };
    if (style_.outline > 0) {
        paintLines(style_.outline, style_.outlineColor);
    }
    // The typeface's bold is still light, and thins further when the window is small, so its strokes get an edge. The
    // smaller the type, the fainter the edge, or dense characters would clog.
    constexpr int kNoEdgeSize = 20;
    constexpr int kFullEdgeSize = 50;
    Color edge = style_.color;
    // At size 35 the edge keeps (35 - 20) / 30, or half, of the colour's alpha. At 20 and below it
    // is 0 and the pass is skipped; from 50 on it is the full alpha.
    edge.a =
        edge.a * (std::clamp(style_.size, kNoEdgeSize, kFullEdgeSize) - kNoEdgeSize) / (kFullEdgeSize - kNoEdgeSize);
    if (edge.a > 0) {
        paintLines(1, edge);
    }
    // Painted last, so that the fill covers the inner part of the outline and the edge.
    paintLines(0, style_.color);
    return pixels;
}

void Label::draw(const Brush& brush) {
    if (font_ == nullptr || lines_.empty()) {
        return;
    }
    if (!texture_) {
        texture_.emplace([this] { return render(); });
    }
    const Size padded{textSize_.width + 2 * margin(), textSize_.height + 2 * margin()};
    const double x = (size().width - textSize_.width) * shareBefore(style_.align) - margin();
    // The share is turned round because y grows upwards: with top alignment, a text 40 high in a
    // box 100 high starts at 60, less the margin.
    const double y = (size().height - textSize_.height) * (1 - shareBefore(style_.verticalAlign)) - margin();
    brush.stamp(*texture_, {0, 0, padded.width, padded.height}, {x, y, padded.width, padded.height});
}

} // namespace tolvane
