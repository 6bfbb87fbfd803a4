/*
 * Plays whole sessions from no save, a middle one and a late one with a `Monkey` whose `touch`
 * throws once the game stops answering, so those runs pass by reaching their end.
 */
#include "support/Monkey.h"
#include "screens/common/GUtils.h"
#include "support/Saves.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// A short run; the program `monkey` does the long ones.
void survivesTheMonkey(std::optional<std::string> save) {
    constexpr int kTouches = 2000, kTouchesPerDrawing = 40;
    Session game{std::move(save)};
    Monkey monkey{game, 1};
    for (int touch = 0; touch < kTouches; ++touch) {
        monkey.touch();
        // Touch 0 draws too, which makes 50 drawings in 2000 touches.
        if (touch % kTouchesPerDrawing == 0) {
            game.draw();
        }
    }
}

TEST(Monkey, CannotBreakANewGame) {
    survivesTheMonkey(std::nullopt);
}

TEST(Monkey, CannotBreakAMiddleGame) {
    survivesTheMonkey(middleGameSave());
}

TEST(Monkey, CannotBreakALateGame) {
    survivesTheMonkey(lateGameSave());
}

TEST(Monkey, NoticesAScreenThatTakesNoMoreInput) {
    Session game{middleGameSave()};
    GUtils::addTouchShield(game.scene());
    Monkey monkey{game, 2};
    const auto play = [&] {
        for (int touch = 0; touch < 450; ++touch) {
            monkey.touch();
        }
    };
    // It doesn't matter which touch throws, as long as it is one of the 450.
    EXPECT_THROW(play(), std::runtime_error);
}

} // namespace
} // namespace tolvane
