#pragma once

#include "engine/graphics/TextLines.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace tolvane {

class Font;

enum class Align { left, center, right };
enum class VerticalAlign { top, center, bottom };

struct TextStyle {
    int size = 32;
    Color color = kWhite;
    /// How far the outline reaches beyond the strokes.
    int outline = 0;
    Color outlineColor = {0x17, 0x13, 0x0f};
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::center;
    std::string font = "Marker Felt";

    bool operator==(const TextStyle&) const = default;
};

/// Shows a text, anchored at its middle. It is as large as its text unless it is given a box.
class Label : public Node {
public:
    explicit Label(Stage& stage, std::string text = {}, TextStyle style = {});

    Label& setText(std::string text);
    Label& setStyle(TextStyle style);
    Label& setColor(Color color);

    /// Wraps and aligns the text in a box of this size. A height of 0 follows the text; what doesn't fit sticks out.
    Label& setBox(Size box);

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const TextStyle& style() const { return style_; }
    /// The room that the text itself takes.
    [[nodiscard]] Size textSize() const { return textSize_; }

protected:
    void draw(const Brush& brush) override;

private:
    void layOut();
    [[nodiscard]] Pixels render() const;
    [[nodiscard]] int margin() const;

    std::string text_;
    TextStyle style_;
    Size box_;
    Font* font_ = nullptr;
    std::vector<TextLine> lines_;
    Size textSize_;
    std::optional<Texture> texture_;
};

} // namespace tolvane
