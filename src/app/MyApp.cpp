/*
 * Loads the save, builds the game on it and moves between the three scenes. A change, whether
 * asked for through the context or by the clock when a tide is due, first puts up the loading
 * scene, which is handed the callback that enters the real one.
 */
#include "app/MyApp.h"

#include "app/config.h"
#include "base/Console.h"
#include "rules/save/GameDataJson.h"
#include "screens/campsite/GameCampsite.h"
#include "screens/combat/MainScene.h"
#include "screens/common/LoadingScene.h"
#include "screens/map/GameMapScene.h"

namespace tolvane {
namespace {

GameData loadAndDump(GameDataStorage& storage) {
    GameData data = storage.load();
    console::print("GameData = " + toJson(data));
    return data;
}

} // namespace

// The members are built in the order of the header: loading needs storage_, and context_ refers to
// game_ and sounds_, so these must come before it.
MyApp::MyApp(const Platform& platform, const Tables& tables)
    : Application(platform.files, platform.audio),
      phone_(platform.phone),
      storage_(tables, platform.saveFile),
      game_(tables, storage_, loadAndDump(storage_), platform.wallClock),
      sounds_(platform.audio),
      context_{game_, sounds_, [this](SceneName name) { changeScene(name); }} {
    game_.clock().onTideDue = [this] { changeScene(SceneName::MainScene); };
}

MyApp::~MyApp() {
    // The scenes point into the game, so they go first.
    stage().clear();
}

void MyApp::run() {
    for (const char* folder : config::kSearchPaths) {
        files().addSearchPath(folder);
    }
    sounds_.preload();
    enterScene(sceneNamed(game_.data().playInScene));
}

void MyApp::onEnterForeground() {
    // "()V" is the Java signature of a method without parameters or result.
    phone_.callStaticMethod("show", "()V");
}

void MyApp::changeScene(SceneName name) {
    stage().replaceScene<LoadingScene>([this, name] { enterScene(name); });
}

void MyApp::enterScene(SceneName name) {
    switch (name) {
    case SceneName::GameMapScene:
        stage().replaceScene<GameMapScene>(context_);
        break;
    case SceneName::MainScene:
        stage().replaceScene<MainScene>(context_);
        break;
    case SceneName::GameCampsite:
        stage().replaceScene<GameCampsite>(context_);
        break;
    }
}

} // namespace tolvane
