/*
 * Ends a lost game with its last day in large digits, and leads on to the map or out of the
 * program.
 */
#include "screens/common/GameOver.h"

#include "engine/scene/Stage.h"
#include "rules/Game.h"
#include "screens/common/DigitStrips.h"

namespace tolvane {

GameOver::GameOver(Stage& stage, Context& context) : Screen(stage, context, "csd/gameOver.csb") {
    // Read before the reset, after which the clock belongs to the new game.
    const int day = game().clock().getCurTime().day;
    game().resetToNewGame();

    widget("numNode").add<DigitLabel>(kGameOverDigits, std::to_string(day)).setName("day");
    onTap("btn", [&context] { context.changeScene(SceneName::GameMapScene); });
    onClick("end", [&stage] { stage.quit(); });
}

} // namespace tolvane
