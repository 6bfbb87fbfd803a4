#pragma once

#include "rules/combat/TimedEffect.h"

namespace tolvane {

class Monster;

/// Turns blows and stuns into changes of state, and runs all that can befall a monster at once, whatever it is doing.
class MonsterGlobalState : public State<Monster> {
public:
    void Execute(Monster& monster) override;
    bool onMessage(Monster& monster, const EntityTelegram& telegram) override;

private:
    void receive(Monster& monster, const StateEnum::hurt& blow);
    static void receive(Monster& monster, const StateEnum::unconscious& stun);
    void receive(Monster& monster, const StateEnum::bomb& bomb);
    void receive(Monster& monster, const StateEnum::burning& burning);
    void receive(Monster& monster, const StateEnum::bleed& bleed);
    void receive(Monster& monster, const StateEnum::slowdown& slowdown);
    void receive(Monster& monster, const StateEnum::treat& treat);
    void receive(Monster& monster, const StateEnum::repel& repel);

    void stepPush(Monster& monster);
    /// Shows damage that causes no flinch.
    void showQuietHurt(Monster& monster);
    void stepQuietHurt(Monster& monster);

    TimedEffect slow_, treatment_, burn_, bleeding_;

    double sincePush_ = 0;
    double pushPixelsPerStep_ = 0;

    double sinceQuietHurt_ = 0;
    bool isShowingBar_ = false;
    bool isReddened_ = false;
};

} // namespace tolvane
