#include "rules/TestGame.h"
#include "rules/Texts.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Game, Smoke) {
    TestGame game;
    game.save();
    EXPECT_EQ(toJson(game.saved()), toJson(game.data()));
    EXPECT_EQ(formatText("%d %s %s %s", 1.5, std::string("a"), "b", std::size_t{3}), "1 a b 3");
}

} // namespace
} // namespace tolvane
