/*
 * Joins an item grid to a tap-or-hold gesture: touches go from the cell to `gesture_`, and a tap
 * goes on to the callback.
 */
#include "screens/inventory/PackCpt.h"

#include "rules/Game.h"
#include "screens/common/Context.h"

namespace tolvane {

PackCpt::PackCpt(Stage& stage, Context& context, const std::vector<ItemStack>& list, Rect view, int cellCount)
    : Node(stage),
      maxItemNum_(cellCount),
      gesture_(context, [this]() -> Node& { return *parent(); }),
      grid_(add<ItemGrid>(context.game.tables(), ItemGrid::Shape{.view = view.size()},
                          std::bind_front(&PackCpt::cellTouched, this))) {
    setSize(view.size()).setPosition({view.x, view.y});
    showData(list);
}

void PackCpt::showData(const std::vector<ItemStack>& list, std::optional<int> cellCount) {
    // Without a count, the last one set here or by `updateMaxGridNum` stays in force.
    maxItemNum_ = cellCount.value_or(maxItemNum_);
    grid_.showData(list, maxItemNum_);
}

void PackCpt::cellTouched(const ItemCell& cell, const Touch& touch) {
    // The stack is copied because the callback may refill this very cell.
    gesture_.touched(touch, cell.data(), [this, record = cell.data()] {
        if (callback_) {
            callback_(*record);
        }
    });
}

} // namespace tolvane
