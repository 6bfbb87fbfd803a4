#pragma once

#include "screens/common/Screen.h"
#include "screens/inventory/PickUpUICtr.h"
#include "screens/inventory/SlotGesture.h"

namespace tolvane {

/// The loot screen: moves items from a list into the pack, and lets the player throw stacks away to make room.
class PickUpLayer : public Screen {
public:
    /// Works in place on the caller's list, which must last until `leaveFun` is called. What is not taken stays in it.
    PickUpLayer(Stage& stage, Context& context, LootList& pickpackData, std::function<void()> leaveFun = {});

private:
    void lootTouched(const ItemCell& slot, const Touch& touch);
    void packTouched(const ItemCell& cell, const Touch& touch);
    /// Returns whether the pack took all of the entry.
    bool take(std::size_t index);
    void takeAll();
    void send(UIMessage message) const;

    LootList& loot_;
    SlotGesture gesture_;
    PickUpUICtr controller_;
};

} // namespace tolvane
