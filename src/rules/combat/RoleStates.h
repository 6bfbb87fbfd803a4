#pragma once

#include "rules/combat/TimedEffect.h"

// A member never changes state: its global state runs the three others side by side.

namespace tolvane {

class Role;

/// Strikes the nearest monster, or the locked one, whenever the weapon is ready and reaches it.
class AttactState : public State<Role> {
public:
    void Execute(Role& role) override;

    bool isRunAniation = false;

private:
    void strike(Role& role, int targetId);

    double sinceStrike_ = 0;
    double aniTimeCount_ = 0;
};

/// Takes the monsters' blows.
class HurtState : public State<Role> {
public:
    void Execute(Role& role) override;
    bool onMessage(Role& role, const EntityTelegram& telegram) override;

    bool isRunAniation = false;

private:
    double aniTimeCount_ = 0;
};

/// Heals once, or once a second for a time. A single heal comes on the next step beside a timed one, and leaves the
/// timed one's clock and rhythm alone.
class TreatmentState : public State<Role> {
public:
    void Execute(Role& role) override;
    bool onMessage(Role& role, const EntityTelegram& telegram) override;

private:
    TimedEffect treatment_{TimedEffect::LastStep::counts};
    double singleHeals_ = 0; ///< hit points still to come on the next step
};

class GlobalState : public State<Role> {
public:
    void Execute(Role& role) override;
    bool onMessage(Role& role, const EntityTelegram& telegram) override;

    /// While the portrait is busy with an attack or a hit, it starts neither anew.
    [[nodiscard]] bool isPortraitBusy() const { return attack_.isRunAniation || hurt_.isRunAniation; }

private:
    AttactState attack_;
    HurtState hurt_;
    TreatmentState treatment_;
};

} // namespace tolvane
