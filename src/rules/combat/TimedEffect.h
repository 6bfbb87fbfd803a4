#pragma once

#include "rules/combat/State.h"

#include <optional>

namespace tolvane {

/// Something that lasts for a time and falls due once a second, first on the step after it starts: a burn, a bleeding,
/// a slow or a heal.
class TimedEffect {
public:
    /// Whether it can still fall due on the step that ends it.
    enum class LastStep { idle, counts };

    struct Step {
        bool isDue = false;
        bool hasEnded = false;
    };

    explicit TimedEffect(LastStep lastStep = LastStep::idle) : lastStep_(lastStep) {}

    /// Starting a running effect again prolongs it, but keeps its rhythm.
    void start(double seconds, double amount) {
        elapsed_ = 0;
        duration_ = seconds;
        amount_ = amount;
    }

    [[nodiscard]] double amount() const { return amount_; }

    [[nodiscard]] Step step() {
        if (!duration_) {
            return {};
        }
        elapsed_ += kCombatStepSeconds;
        Step step{.hasEnded = elapsed_ > *duration_};
        if (!step.hasEnded || lastStep_ == LastStep::counts) {
            secondTime_ += kCombatStepSeconds;
            step.isDue = secondTime_ >= 1;
        }
        if (step.hasEnded) {
            duration_.reset();
            secondTime_ = 1;
        } else if (step.isDue) {
            secondTime_ = 0;
        }
        return step;
    }

private:
    LastStep lastStep_;
    std::optional<double> duration_;
    double elapsed_ = 0;
    double amount_ = 0;
    double secondTime_ = 1; ///< since it last fell due
};

} // namespace tolvane
