#pragma once

#include "engine/graphics/Resources.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"

namespace tolvane {

class Window;
struct WindowEvent;

/// A program on this engine: its stage, and the frame loop that runs it.
class Application {
public:
    /// Both must outlive the application, and so must any window that it has drawn in.
    Application(Files& files, Audio& audio);
    virtual ~Application() = default;

    [[nodiscard]] Stage& stage() { return stage_; }

    /// Runs until the stage quits or the window is closed.
    void loop(Window& window);

    void handle(const WindowEvent& event);

    /// One frame, without drawing it. Time stands still in the background.
    void step();

protected:
    [[nodiscard]] Files& files() { return files_; }

    /// Called when the audio has been paused, and when it has been resumed.
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

private:
    Files& files_;
    Audio& audio_;
    Resources resources_;
    Stage stage_;
    bool isInBackground_ = false;
};

} // namespace tolvane
