#pragma once

// Manning the defence post.

namespace tolvane {

class Game;

/// The most defenders that the post holds at its level.
[[nodiscard]] int defenderCap(const Game& game);

/// Whether the post's level has a tower that throws, besides the one that shoots.
[[nodiscard]] bool hasThrowingTower(const Game& game);

/// Sets up to `count` idle people to work at the post, as many as it has room for. Doesn't save.
void postDefenders(Game& game, int count);

} // namespace tolvane
