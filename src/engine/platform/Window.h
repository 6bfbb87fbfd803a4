#pragma once

#include "engine/platform/Renderer.h"

#include <stdexcept>

namespace tolvane {

/// Something that the player or the system did to the window.
struct WindowEvent {
    enum class Kind { pressed, dragged, released, enteredBackground, enteredForeground, closed };

    Kind kind;
    /// Of the mouse or the finger, in design units.
    Vec2 position;
};

/// Thrown when there is no screen to open a window on.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's window and its renderer.
class Window {
public:
    /// Opens at the largest size of the design's proportions that fits the desktop.
    explicit Window(const char* title);

    /// A window of this many pixels that nobody sees and that needs no display.
    explicit Window(Size pixels);

    [[nodiscard]] Renderer& renderer() { return renderer_; }

    /// A press on a bar beside the picture is left out, and so are the drags and the release that follow it.
    [[nodiscard]] std::optional<WindowEvent> nextEvent();

private:
    std::shared_ptr<SDL_Window> window_;
    Renderer renderer_;
    /// Whether the mouse was pressed in the picture and hasn't been let go.
    bool isTouching_ = false;
};

} // namespace tolvane
