#pragma once

#include "rules/combat/State.h"

namespace tolvane {

/// Drives an entity through its states, which the entity owns. The global state runs beside the current one.
template <class Owner>
class StateMachine {
public:
    explicit StateMachine(Owner& owner) : owner_(owner) {}

    // For setting an entity up: neither enters nor exits a state.
    void setCurrentState(State<Owner>& state) { current_ = &state; }
    void setGlobalState(State<Owner>& state) { global_ = &state; }

    [[nodiscard]] State<Owner>* getCurrentState() const { return current_; }
    [[nodiscard]] bool isInState(const State<Owner>& state) const { return current_ == &state; }

    void Update() {
        if (global_) {
            global_->Execute(owner_);
        }
        if (current_) {
            current_->Execute(owner_);
        }
    }

    /// There must be a current state.
    void changeState(State<Owner>& state) {
        previous_ = current_;
        current_->Exit(owner_);
        current_ = &state;
        state.Enter(owner_);
    }

    void revertToPreviousState() { changeState(*previous_); }

    /// The global state hears only what the current one leaves. Returns whether either consumed the message.
    bool handleMessage(const EntityTelegram& telegram) {
        return (current_ && current_->onMessage(owner_, telegram)) || (global_ && global_->onMessage(owner_, telegram));
    }

private:
    Owner& owner_;
    State<Owner>* current_ = nullptr;
    State<Owner>* previous_ = nullptr;
    State<Owner>* global_ = nullptr;
};

} // namespace tolvane
