#pragma once

#include "engine/platform/PhoneBridge.h"
#include "engine/scene/Application.h"
#include "rules/Game.h"
#include "screens/common/Context.h"
#include "screens/common/SoundManager.h"

namespace tolvane {

/// The parts of the machine that the game runs on. Tests bring their own.
struct Platform {
    Files& files;
    Audio& audio;
    StateFile& saveFile;
    PhoneBridge& phone;
    WallClock wallClock;
};

/// Starts the game, and is the one place that knows all three scenes.
class MyApp : public Application {
public:
    /// Loads the saved game, or starts a new one.
    MyApp(const Platform& platform, const Tables& tables);
    ~MyApp() override;

    /// Enters the scene in which the game was left, without a loading picture.
    void run();

    [[nodiscard]] Context& context() { return context_; }

protected:
    void onEnterForeground() override;

private:
    void changeScene(SceneName name);
    void enterScene(SceneName name);

    PhoneBridge& phone_;
    GameDataStorage storage_;
    Game game_;
    SoundManager sounds_;
    Context context_;
};

} // namespace tolvane
