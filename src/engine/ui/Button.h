#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

namespace tolvane {

/// A touchable picture with a title, which looks pressed while a finger is on it. `onTap` says what it does.
class Button : public Sprite {
public:
    /// Without a pressed frame of its own, it darkens instead.
    explicit Button(Stage& stage, std::string_view normal = {}, std::string_view pressed = {});

    Button& setFrames(std::string_view normal, std::string_view pressed);
    /// Shown while the button is not touchable.
    Button& setDisabledFrame(std::string_view frame);

    [[nodiscard]] Label& title() { return title_; }
    Button& setTitle(std::string text);
    /// From the button's middle.
    Button& setTitleOffset(Vec2 offset);

protected:
    void draw(const Brush& brush) override;
    void touched(const Touch& touch) override;
    void resized() override;

    /// What shows while no finger is on it.
    [[nodiscard]] virtual const SpriteFrame* restingFrame() const;
    [[nodiscard]] const SpriteFrame* lookUp(std::string_view frame) const;

private:
    const SpriteFrame* pressedFrame_ = nullptr;
    const SpriteFrame* disabledFrame_ = nullptr;
    Label& title_;
    Vec2 titleOffset_;
    bool isPressed_ = false;
};

} // namespace tolvane
