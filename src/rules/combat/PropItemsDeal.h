#pragma once

#include "rules/combat/PropItems.h"

#include <list>

namespace tolvane {

/// The used items that are at work in a fight.
class PropItemsDeal {
public:
    explicit PropItemsDeal(Battle& battle) : battle_(battle) {}

    /// Sets an item to work at a point of the screen.
    void Execute(const ItemRow& item, Vec2 point) { tPropItem_.emplace_back(battle_, item, point); }

    /// One battle tick.
    void Update() {
        for (PropItems& used : tPropItem_) {
            used.Update();
        }
        tPropItem_.remove_if([](const PropItems& used) { return used.clearFlag(); });
    }

    [[nodiscard]] std::size_t size() const { return tPropItem_.size(); }

private:
    Battle& battle_;
    std::list<PropItems> tPropItem_;
};

} // namespace tolvane
