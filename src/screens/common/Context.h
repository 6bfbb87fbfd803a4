#pragma once

#include <functional>

namespace tolvane {

class Game;
class SoundManager;
enum class PlayScene;

enum class SceneName { GameMapScene, MainScene, GameCampsite };

/// The scene of a saved `playInScene`.
[[nodiscard]] SceneName sceneNamed(PlayScene scene);

/// What every scene and screen is handed. It outlives them all.
struct Context {
    Game& game;
    SoundManager& sounds;
    /// Replaces the running scene by the loading scene, which goes on to the named one.
    std::function<void(SceneName)> changeScene;
};

} // namespace tolvane
