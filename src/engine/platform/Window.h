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

/// The left mouse button, or the first finger, followed through the letterbox. A press on a bar is no touch, and
/// nothing of it is passed on. A touch that began in the picture follows along its edge when it strays, so that it
/// still ends.
class PictureTouch {
public:
    /// Takes a press, a drag or a release at this point of the output, and gives what the game should see of it.
    [[nodiscard]] std::optional<WindowEvent> follow(WindowEvent::Kind kind, Vec2 point, const Letterbox& shown);

private:
    /// Whether the button went down in the picture and hasn't been let go.
    bool isTouching_ = false;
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
    PictureTouch touch_;
};

} // namespace tolvane
