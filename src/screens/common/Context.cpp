/*
 * Turns a saved scene into one to open, with the map for everything but the campsite.
 */
#include "screens/common/Context.h"

#include "rules/save/GameData.h"

namespace tolvane {

SceneName sceneNamed(PlayScene scene) {
    return scene == PlayScene::GameCampsite ? SceneName::GameCampsite : SceneName::GameMapScene;
}

} // namespace tolvane
