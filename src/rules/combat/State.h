#pragma once

#include "rules/messages/StateEnum.h"

#include <string_view>

namespace tolvane {

/// What one battle tick adds to every timer of a state or an item effect, whatever the speed button says.
inline constexpr double kCombatStepSeconds = 0.0165;

/// One way in which an entity of a fight behaves. Each entity has its own instances, which keep their own timers.
template <class Owner>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(Owner& /*owner*/) {}
    /// One combat step.
    virtual void Execute(Owner& /*owner*/) {}
    virtual void Exit(Owner& /*owner*/) {}
    /// Returns whether the message was consumed.
    virtual bool onMessage(Owner& /*owner*/, const EntityTelegram& /*telegram*/) { return false; }
    [[nodiscard]] virtual std::string_view getStateName() const { return {}; }
};

} // namespace tolvane
