/*
 * Picks the layer that covers a scene after a defeat, by the revivals left, and wires the revive
 * layer's buttons. Each button changes the game's state before it asks for the map scene, so that
 * the new scene starts from the changed state.
 */
#include "screens/common/ReliveLayer.h"

#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/common/GameOver.h"
#include "screens/common/ZOrder.h"

namespace tolvane {

ReliveLayer::ReliveLayer(Stage& stage, Context& context) : Screen(stage, context, "csd/resurgence.csb") {
    setText("text", formatText(TEXTS::relive_relivetext, game().data().reLive));
    onClick("relive", [&context] {
        context.game.revive();
        context.changeScene(SceneName::GameMapScene);
    });
    onTap("restart", [&context] {
        context.game.resetToNewGame();
        context.changeScene(SceneName::GameMapScene);
    });
}

void showDefeatScreen(Node& scene, Context& context) {
    if (context.game.data().reLive > 0) {
        scene.addAt<ReliveLayer>(kTopZ, context);
    } else {
        scene.addAt<GameOver>(kTopZ, context);
    }
}

} // namespace tolvane
