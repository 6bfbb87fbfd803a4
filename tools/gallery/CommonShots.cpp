/*
 * Opens the system menu, the number picker, a prompt and the layers for revival and game over in
 * one session, and photographs each. They are opened directly, with no play leading up to them.
 * The loading shot comes last because the tap on btn leaves the game-over layer behind.
 */
#include "Gallery.h"

#include "rules/Texts.h"
#include "screens/common/GameOver.h"
#include "screens/common/ItemSlideSelectCtp.h"
#include "screens/common/ReliveLayer.h"
#include "screens/common/SystemLayer.h"

namespace tolvane {

void commonShots(Gallery& gallery) {
    gallery.series("common", [&] {
        Session game{saveWith(pastTheGuide, atTime(6, 9))};
        game.open<SystemLayer>();
        gallery.shoot(game, "system");
        game.tap("closeBtn");

        game.open<ItemSlideSelectCtp>(0, 12, [](int) {});
        gallery.shoot(game.tap("addBtn").tap("addBtn").tap("addBtn"), "number-picker");
        game.tap("closeBtn");

        GUtils::showPrompt(game.stage(), TEXTS::population_is_full);
        gallery.shoot(game, "prompt");

        game.open<ReliveLayer>();
        gallery.shoot(game, "revive");
        game.open<GameOver>();
        gallery.shoot(game, "game-over");
        gallery.shoot(game.tap("btn").wait(0.5), "loading");
    });
}

} // namespace tolvane
