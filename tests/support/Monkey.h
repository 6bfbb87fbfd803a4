#pragma once

#include "support/Session.h"

namespace tolvane {

/// Touches the game at random, and throws at the first thing that should never happen: an error, a missing resource, a
/// screen that no longer answers, or a state that can't be saved and loaded (which covers negative counts).
class Monkey {
public:
    Monkey(Session& game, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// One tap, double tap, hold or drag, and perhaps a pause after it.
    void touch();

private:
    [[nodiscard]] bool chance(int percent) { return random_.between(1, 100) <= percent; }
    [[nodiscard]] Vec2 anywhere();
    [[nodiscard]] Vec2 target();
    void gesture(Vec2 point);
    void requireLoadable(std::string_view save) const;
    void requireLife();

    Session& game_;
    Random random_;
    std::vector<std::string> uncheckedSaves_;
    int touches_ = 0;
    std::size_t lastLook_ = 0;
    int lastChange_ = 0;
};

} // namespace tolvane
