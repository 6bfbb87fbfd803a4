#pragma once

#include "engine/scene/Node.h"

/// What any screen may lay over the running scene. All of it goes when the scene does.
namespace tolvane::GUtils {

inline constexpr double kPromptSeconds = 2.5;
/// Searching a box, gathering and hand-crafting all take this long to watch.
inline constexpr double kProgressSeconds = 2;

/// A toast in the middle of the screen, whose label is named "prompt". Toasts don't queue: give a series rising delays.
void showPrompt(Stage& stage, std::string_view text, double showTime = kPromptSeconds, double delay = 0);

/// Fills a bar in the middle of `background` while nothing can be touched, then calls back.
void showProgress(Node& background, std::string_view frameName, double seconds, std::function<void()> callback);

/// A clear, full-screen node over everything in `parent`, which swallows every touch.
Node& addTouchShield(Node& parent);

} // namespace tolvane::GUtils
