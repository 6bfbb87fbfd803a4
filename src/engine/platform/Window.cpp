/*
 * Opens an SDL window, on the desktop or offscreen, and turns SDL's event queue into the few
 * events that the game reacts to. Both ways of opening start SDL's video subsystem first and leave
 * it to the window's deleter to stop it, once the window is gone. Mouse events pass through
 * `PictureTouch`, which remembers the touch from one event to the next and converts window points
 * to design units.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Error.h"
#include "engine/platform/Letterbox.h"

#include <SDL.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr int kSmallestWidth = 270;

std::shared_ptr<SDL_Window> open(const char* title, Size size, Uint32 flags) {
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (window == nullptr) {
        throw Error{SDL_GetError()};
    }
    return {window, [](SDL_Window* closing) {
                SDL_DestroyWindow(closing);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

Size largestFit() {
    // The title bar's height isn't known before there is a window.
    constexpr int kTitleBarPixels = 40;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return {kScreenSize.width / 2, kScreenSize.height / 2};
    }
    // Whole units of 9 by 16 keep the proportions exact. A usable desktop of 1920 by 1040 gives
    // min(213, 62) = 62, so a window of 558 by 992; a tiny one still gives 30, so 270 by 480.
    const int unit = std::max(std::min(desktop.w / 9, (desktop.h - kTitleBarPixels) / 16), kSmallestWidth / 9);
    return {9.0 * unit, 16.0 * unit};
}

std::shared_ptr<SDL_Window> openOnDesktop(const char* title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland can't be reached then, and trying it would print a complaint of its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplay{SDL_GetError()};
    }
    // Without a display SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set means that the driver was asked for, for instance through the
    // environment, and then one that shows nothing is accepted.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw NoDisplay{"neither X11 nor Wayland is running"};
    }
    auto window = open(title, largestFit(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestWidth * 16 / 9);
    return window;
}

std::shared_ptr<SDL_Window> openOffscreen(Size pixels) {
    // Override priority beats a driver named in the environment, which a plain hint would yield
    // to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error{SDL_GetError()};
    }
    return open("", pixels, SDL_WINDOW_OPENGL);
}

} // namespace

std::optional<WindowEvent> PictureTouch::follow(WindowEvent::Kind kind, Vec2 point, const Letterbox& shown) {
    using Kind = WindowEvent::Kind;
    const bool wasTouching = isTouching_;
    // Only a press can begin a touch; a drag merely keeps one going. After a press on a bar, a
    // drag into the picture and the release there both find `wasTouching` false and are dropped.
    isTouching_ = kind == Kind::pressed ? shown.shows(point) : wasTouching && kind == Kind::dragged;
    // A release has just cleared `isTouching_`, so it is judged by the state before it; otherwise
    // the game would never see a touch end.
    const bool isPassedOn = kind == Kind::pressed ? isTouching_ : wasTouching;
    if (!isPassedOn) {
        return std::nullopt;
    }
    return WindowEvent{kind, shown.toDesign(point)};
}

// `window_` is declared before `renderer_`, so it exists when the renderer is made from it and is
// destroyed after it.
Window::Window(const char* title) : window_(openOnDesktop(title)), renderer_(window_.get(), true) {}

Window::Window(Size pixels) : window_(openOffscreen(pixels)), renderer_(window_.get(), false) {}

std::optional<WindowEvent> Window::nextEvent() {
    using Kind = WindowEvent::Kind;
    // The mouse is measured in points, which are pixels only where the display isn't dense.
    const auto picture = [this] {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return Letterbox::fitting({static_cast<double>(width), static_cast<double>(height)});
    };
    // SDL reports the first finger as the left mouse button.
    const auto pointer = [&](Kind kind, double x, double y) { return touch_.follow(kind, {x, y}, picture()); };
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            if (auto touch = pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::pressed : Kind::released, event.button.x,
                                     event.button.y)) {
                return touch;
            }
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
                break;
            }
            if (auto touch = pointer(Kind::dragged, event.motion.x, event.motion.y)) {
                return touch;
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                return WindowEvent{Kind::enteredBackground};
            }
            // Maximizing a window that was never hidden lands here too, so the receiver has to put
            // up with a foreground event that no background event came before.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                return WindowEvent{Kind::enteredForeground};
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            return WindowEvent{Kind::enteredBackground};
        case SDL_APP_DIDENTERFOREGROUND:
            return WindowEvent{Kind::enteredForeground};
        case SDL_QUIT:
            return WindowEvent{Kind::closed};
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace tolvane
