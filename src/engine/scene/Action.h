#pragma once

#include <memory>
#include <optional>

namespace tolvane {

class Node;

/// Something that a node does over time. Actions.h makes the kinds that there are.
class Action {
public:
    /// What an action runs on. Any callback may stop the run, after which nothing more of it may happen.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    virtual ~Action() = default;

    /// Called before the first step, and again before each repetition.
    virtual void start(Run& run) = 0;

    /// Spends up to `seconds`. Once the action is over it answers with the seconds that it didn't need.
    [[nodiscard]] virtual std::optional<double> step(Run& run, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// Names a running action among those of its node.
enum class ActionId { none };

} // namespace tolvane
