/*
 * Runs the game in fixed frames: `loop` asks the pacer how many are due, sleeps if there are none,
 * and otherwise handles the waiting events, steps that many frames and draws once. `handle` sets
 * `isInBackground_`, which holds back both the stage and the drawing while the audio is still
 * updated. Closing the window only tells the stage to quit, and the loop ends when it next asks
 * the stage.
 */
#include "engine/scene/Application.h"

#include "engine/platform/Window.h"
#include "engine/scene/FramePacer.h"

#include <chrono>
#include <thread>

namespace tolvane {

Application::Application(Files& files, Audio& audio)
    : files_(files), audio_(audio), resources_(files), stage_(resources_) {}

void Application::loop(Window& window) {
    using Seconds = std::chrono::duration<double>;
    const auto now = [start = std::chrono::steady_clock::now()] {
        return Seconds{std::chrono::steady_clock::now() - start}.count();
    };
    FramePacer pacer;
    while (!stage_.isQuitting()) {
        const int frames = pacer.framesDue(now());
        if (frames == 0) {
            std::this_thread::sleep_for(Seconds{pacer.secondsUntilNextFrame(now())});
            continue;
        }
        while (const auto event = window.nextEvent()) {
            handle(*event);
        }
        for (int frame = 0; frame < frames; ++frame) {
            step();
        }
        if (!isInBackground_) {
            stage_.draw(window.renderer());
            window.renderer().present();
        }
    }
}

void Application::step() {
    audio_.update();
    // One frame can quit the stage while more are due in the same pass, and those must no longer
    // step it.
    if (!isInBackground_ && !stage_.isQuitting()) {
        stage_.step();
    }
}

void Application::handle(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEvent::Kind::pressed:
        stage_.press(event.position);
        break;
    case WindowEvent::Kind::dragged:
        stage_.drag(event.position);
        break;
    case WindowEvent::Kind::released:
        stage_.release(event.position);
        break;
    case WindowEvent::Kind::enteredBackground:
        // The exchange lets only a real change through, so a repeated event doesn't pause the
        // audio or call the hook twice.
        if (!std::exchange(isInBackground_, true)) {
            stage_.cancelTouch();
            audio_.setPaused(true);
            onEnterBackground();
        }
        break;
    case WindowEvent::Kind::enteredForeground:
        if (std::exchange(isInBackground_, false)) {
            audio_.setPaused(false);
            onEnterForeground();
        }
        break;
    case WindowEvent::Kind::closed:
        stage_.quit();
        break;
    }
}

} // namespace tolvane
