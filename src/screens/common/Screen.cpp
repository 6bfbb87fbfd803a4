/*
 * Looks widgets up by name in the one layout that the constructor loads, and passes touches,
 * texts, sounds and prompts on to the engine and the shared context.
 */
#include "screens/common/Screen.h"

#include "engine/graphics/Label.h"
#include "screens/common/SoundManager.h"

namespace tolvane {

Screen::Screen(Stage& stage, Context& context, const std::string& layoutFile)
    : Node(stage), context_(context), layout_(add<Layout>(layoutFile)) {
    setSize(kScreenSize).setTouchable(true);
}

void Screen::onTap(std::string_view name, std::function<void()> action) {
    widget(name).onTap(std::move(action));
}

void Screen::onClick(std::string_view name, std::function<void()> action) {
    // The qualified name reaches the free function below, which the member of the same name would
    // otherwise hide.
    tolvane::onClick(widget(name), context_.sounds, std::move(action));
}

void Screen::setText(std::string_view name, std::string_view text) {
    widget<Label>(name).setText(std::string{text});
}

void Screen::playEffect(std::string_view sound) const {
    context_.sounds.playEffect(sound);
}

void Screen::showPrompt(std::string_view text, double showTime, double delay) const {
    GUtils::showPrompt(stage(), text, showTime, delay);
}

void onClick(Node& button, SoundManager& sounds, std::function<void()> action) {
    // The handler owns the action but only refers to the sound manager, which must therefore
    // outlive the button.
    button.onTap([&sounds, action = std::move(action)] {
        sounds.playEffect("click");
        action();
    });
}

} // namespace tolvane
