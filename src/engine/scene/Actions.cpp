/*
 * Builds the actions that change a node over time out of three classes. `Timed` does the work on
 * nodes and callbacks, while `Sequence` and `Parallel` own other actions and pass time on to them.
 * `start` must come before `step`, which answers with nothing while the action goes on and with
 * the seconds left over once it has ended. `start` resets an action, so the same object serves for
 * every repetition.
 */
#include "engine/scene/Actions.h"

#include "engine/scene/Node.h"

namespace tolvane::act {
namespace {

/// Sixty sixtieths add up to a hair less than a second, which must not cost a frame.
constexpr double kRoundingSeconds = 1e-9;

/// Takes a fixed time. `begin` looks at the node as it is at the start and says what to do at each share of that time.
class Timed : public Action {
public:
    using Apply = std::function<void(double share)>;
    using Begin = std::function<Apply(Node&)>;

    Timed(double seconds, Begin begin) : seconds_(seconds), begin_(std::move(begin)) {}

    void start(Run& run) override {
        elapsed_ = 0;
        // Asking `begin_` at every start gives each repetition fresh starting values: `rotateBy`
        // 90 degrees repeated four times turns by 360, not by 90.
        apply_ = begin_(run.node);
    }

    std::optional<double> step(Run& /*run*/, double seconds) override {
        elapsed_ += seconds;
        const bool isOver = elapsed_ >= seconds_ - kRoundingSeconds;
        // An action of 0 seconds is over on its first step, so it never gets to the division. One
        // of 0.5 seconds that stands at 0.49 and gets 0.02 applies 1 and hands back 0.01.
        apply_(isOver ? 1 : elapsed_ / seconds_);
        return isOver ? std::optional{std::max(elapsed_ - seconds_, 0.0)} : std::nullopt;
    }

private:
    double seconds_;
    double elapsed_ = 0;
    Begin begin_;
    Apply apply_;
};

ActionPtr timed(double seconds, Timed::Begin begin) {
    return std::make_unique<Timed>(seconds, std::move(begin));
}

/// Plays its actions one after another, `rounds` times over or, without that, for ever.
class Sequence : public Action {
public:
    Sequence(std::vector<ActionPtr> actions, std::optional<int> rounds)
        : actions_(std::move(actions)), rounds_(rounds) {}

    void start(Run& /*run*/) override {
        round_ = 0;
        current_ = 0;
        isStarted_ = false;
    }

    std::optional<double> step(Run& run, double seconds) override {
        // `isWholeRound` is false for the round that is resumed, as that may have spent time in
        // earlier steps, and true for rounds that begin within this step. With no rounds to play,
        // all the time is handed back.
        for (bool isWholeRound = false; !rounds_ || round_ < *rounds_; ++round_, current_ = 0, isWholeRound = true) {
            const double before = seconds;
            for (; current_ < actions_.size(); ++current_, isStarted_ = false) {
                // An action is started only when its turn comes, so that a `moveTo` sets out from
                // where the one before it ended.
                if (!std::exchange(isStarted_, true)) {
                    actions_[current_]->start(run);
                }
                const auto left = actions_[current_]->step(run, seconds);
                // A stopped run ends here even if the action has finished, so that the next one
                // isn't started.
                if (!left || run.stopped) {
                    return std::nullopt;
                }
                seconds = *left;
            }
            // An endless round that takes no time would never hand the frame back.
            if (!rounds_ && isWholeRound && seconds == before) {
                return std::nullopt;
            }
        }
        return seconds;
    }

private:
    std::vector<ActionPtr> actions_;
    std::optional<int> rounds_;
    int round_ = 0;
    std::size_t current_ = 0;
    bool isStarted_ = false;
};

class Parallel : public Action {
public:
    explicit Parallel(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    void start(Run& run) override {
        running_.clear();
        for (const auto& action : actions_) {
            action->start(run);
            running_.push_back(action.get());
        }
    }

    std::optional<double> step(Run& run, double seconds) override {
        double least = seconds;
        // Each running action gets the full time, and the slowest decides what is left: from 0.5
        // seconds, delays of 0.2 and 0.4 leave 0.3 and 0.1, so 0.1 is handed on. Once the run is
        // stopped, the rest stay in the list without being stepped.
        std::erase_if(running_, [&](Action* action) {
            const auto left = run.stopped ? std::nullopt : action->step(run, seconds);
            least = std::min(least, left.value_or(0));
            return left.has_value();
        });
        return running_.empty() ? std::optional{least} : std::nullopt;
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<Action*> running_;
};

ActionPtr rounds(ActionPtr action, std::optional<int> count) {
    std::vector<ActionPtr> only;
    only.push_back(std::move(action));
    return std::make_unique<Sequence>(std::move(only), count);
}

Vec2 between(Vec2 from, Vec2 to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

} // namespace

ActionPtr tween(double seconds, std::function<void(double)> apply) {
    // Shared, so that a callback keeps its own state from one repetition to the next.
    return timed(seconds, [shared = std::make_shared<Timed::Apply>(std::move(apply))](Node&) {
        return [shared](double share) { (*shared)(share); };
    });
}

ActionPtr delay(double seconds) {
    return tween(seconds, [](double) {});
}

ActionPtr call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](double) { callback(); });
}

ActionPtr removeSelf() {
    return timed(0, [](Node& node) { return [&node](double) { node.remove(); }; });
}

ActionPtr moveTo(double seconds, Vec2 position) {
    return timed(seconds, [position](Node& node) {
        return [&node, position, from = node.position()](double share) {
            node.setPosition(between(from, position, share));
        };
    });
}

ActionPtr moveBy(double seconds, Vec2 distance) {
    return timed(seconds, [distance](Node& node) {
        // `done` is the share already applied, so each step adds only the difference: over a
        // distance of 100, shares of 0.25 and 0.75 add 25 and then 50. `moveTo` instead sets the
        // position outright and overrides other movement.
        return [&node, distance, done = 0.0](double share) mutable {
            node.setPosition(node.position() + distance * (share - std::exchange(done, share)));
        };
    });
}

ActionPtr rotateBy(double seconds, double degrees) {
    return timed(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.rotation()](double share) { node.setRotation(from + degrees * share); };
    });
}

ActionPtr scaleTo(double seconds, Vec2 scale) {
    return timed(seconds, [scale](Node& node) {
        return [&node, scale, from = node.scale()](double share) { node.setScale(between(from, scale, share)); };
    });
}

ActionPtr tintTo(double seconds, Color tint) {
    return timed(seconds, [tint](Node& node) {
        return [&node, tint, from = node.tint()](double share) {
            // The cast drops the fraction, so halfway from 0 to 255 gives 127; at share 1
            // `std::lerp` returns the target exactly.
            const auto mix = [share](double a, double b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
            node.setTint({mix(from.r, tint.r), mix(from.g, tint.g), mix(from.b, tint.b)});
        };
    });
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions), 1);
}

ActionPtr parallel(std::vector<ActionPtr> actions) {
    return std::make_unique<Parallel>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    return rounds(std::move(action), times);
}

// Never over, so nothing placed after it in a sequence gets its turn.
ActionPtr forever(ActionPtr action) {
    return rounds(std::move(action), std::nullopt);
}

} // namespace tolvane::act
