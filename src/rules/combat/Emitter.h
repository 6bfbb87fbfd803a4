#pragma once

#include "base/Geometry.h"
#include "rules/messages/StateEnum.h"

#include <vector>

namespace tolvane {

class Battle;
struct ItemRow;

/// Sends one effect of a used item: to the monsters in a band or to a single target, once or on every step for a time.
class Emitter {
public:
    /// One that has nothing to send, for an effect that the item lacks.
    Emitter() = default;
    Emitter(EntityMessage message, std::optional<Rect> band, std::optional<double> seconds)
        : message_(std::move(message)), band_(band), seconds_(seconds) {}

    /// One combat step. Without a band, the message is for the target.
    void Execute(Battle& battle, std::optional<int> targetId);
    /// Whether it has finished.
    [[nodiscard]] bool clear() const { return clear_; }

private:
    std::optional<EntityMessage> message_;
    std::optional<Rect> band_;
    std::optional<double> seconds_;
    double elapsed_ = 0;
    bool clear_ = false;
};

/// The seven emitters of an item used at `point`, in the order in which they run.
[[nodiscard]] std::vector<Emitter> emittersOf(const ItemRow& item, Vec2 point);

} // namespace tolvane
