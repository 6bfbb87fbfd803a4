/*
 * Tracks whether a finger is on the button and picks its picture and the title's place from that.
 * `touched` sets `isPressed_` and calls `resized`, which moves the title; `draw` reads the flag
 * when it chooses a frame.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

namespace tolvane {
namespace {

constexpr Color kPressedShade{190, 190, 190};
constexpr Vec2 kPressedTitleShift{0, -4};

} // namespace

Button::Button(Stage& stage, std::string_view normal, std::string_view pressed) : Sprite(stage), title_(add<Label>()) {
    setFrames(normal, pressed);
    setTouchable(true);
}

const SpriteFrame* Button::lookUp(std::string_view frame) const {
    return frame.empty() ? nullptr : &stage().resources().frame(frame);
}

Button& Button::setFrames(std::string_view normal, std::string_view pressed) {
    setFrame(normal);
    // The same name twice counts as no pressed frame, so `draw` darkens the button instead.
    pressedFrame_ = pressed != normal ? lookUp(pressed) : nullptr;
    return *this;
}

Button& Button::setDisabledFrame(std::string_view frame) {
    disabledFrame_ = lookUp(frame);
    return *this;
}

Button& Button::setTitle(std::string text) {
    title_.setText(std::move(text));
    return *this;
}

Button& Button::setTitleOffset(Vec2 offset) {
    titleOffset_ = offset;
    resized();
    return *this;
}

void Button::resized() {
    // A size of 200 by 80 with no offset puts the title at (100, 40), or lower, at (100, 36),
    // while pressed.
    title_.setPosition(size().centre() + titleOffset_ + (isPressed_ ? kPressedTitleShift : Vec2{}));
}

void Button::touched(const Touch& touch) {
    // Sliding off the button with the finger down clears the flag, and sliding back sets it again.
    isPressed_ = touch.isDown() && reaches(touch.position);
    resized();
}

const SpriteFrame* Button::restingFrame() const {
    return !isTouchable() && disabledFrame_ != nullptr ? disabledFrame_ : frame();
}

void Button::draw(const Brush& brush) {
    if (isPressed_ && pressedFrame_ != nullptr) {
        drawFrame(brush, *pressedFrame_);
    } else if (const SpriteFrame* resting = restingFrame()) {
        drawFrame(brush.within({}, isPressed_ ? kPressedShade : kWhite), *resting);
    }
}

} // namespace tolvane
