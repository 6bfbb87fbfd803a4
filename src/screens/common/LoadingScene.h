#pragma once

#include "engine/scene/Scene.h"

namespace tolvane {

/// The picture between two scenes. Screens reach it through `Context::changeScene`.
class LoadingScene : public Scene {
public:
    /// Calls `enterNextScene` after one second.
    LoadingScene(Stage& stage, std::function<void()> enterNextScene);
};

/// Covers `parent` with the loading picture and calls back a tenth of a second later, unless the parent has gone by
/// then.
void TempLoading(Node& parent, std::function<void()> callback);

} // namespace tolvane
