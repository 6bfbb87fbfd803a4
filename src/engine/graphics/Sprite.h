#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace tolvane {

/// The borders of a nine-slice picture, which keep their size when the middle stretches.
struct Insets {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

/// Shows a picture, anchored at its middle. It has its frame's size unless it is given another.
class Sprite : public Node {
public:
    /// `frame` as for `Resources::frame`; without one the sprite is empty.
    explicit Sprite(Stage& stage, std::string_view frame = {});

    Sprite& setFrame(std::string_view frame);
    /// Without its "#".
    [[nodiscard]] std::string frameName() const { return frame_ != nullptr ? frame_->name : std::string{}; }

    Sprite& setSlice(Insets borders);
    /// Repeats the middle instead of stretching it.
    Sprite& setTiled(bool tiled);
    /// Mirrors the picture, but not the children.
    Sprite& setFlipped(bool leftToRight, bool upsideDown = false);
    Sprite& setGrey(bool grey);
    Sprite& setBlend(Blend blend);
    [[nodiscard]] bool isGrey() const { return grey_; }

    /// An action for this sprite to run, which shows the animation's frames once.
    [[nodiscard]] ActionPtr animate(const FrameAnimation& animation);

protected:
    void draw(const Brush& brush) override;

    /// Draws as much of `frame`, fitted to the sprite's size, as lies left of `rightEdge`.
    void drawFrame(const Brush& brush, const SpriteFrame& frame, std::optional<double> rightEdge = std::nullopt) const;

    [[nodiscard]] const SpriteFrame* frame() const { return frame_; }

private:
    const SpriteFrame* frame_ = nullptr;
    Insets slice_;
    bool tiled_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grey_ = false;
    Blend blend_;
};

} // namespace tolvane
