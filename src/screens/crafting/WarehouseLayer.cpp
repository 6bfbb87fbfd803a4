/*
 * Works straight on the game's warehouse, so a move counts at once and closing has nothing to give
 * back, only a game to save. After an upgrade, refresh brings the picture, the capacity and both
 * grids up to date together.
 */
#include "screens/crafting/WarehouseLayer.h"

#include "engine/graphics/Sprite.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/crafting/CraftingLooks.h"
#include "screens/crafting/UpGradeLayer.h"

namespace tolvane {

WarehouseLayer::WarehouseLayer(Stage& stage, Context& context) : TransferLayer(stage, context, "csd/Warehouse.csb") {
    showStore(game().warehouse());
    onClick("upgrade",
            [this, &context] { UpGradeLayer::offer(*this, context, Building::warehouse, [this] { refresh(); }); });
    onTap("closeBtn", [this] {
        game().save();
        playEffect("click");
        close();
    });
}

void WarehouseLayer::putIn(const ItemStack& stack) {
    // A result above 0 is answered as a full warehouse. The grids are refreshed by the base
    // class's tap handler, not here.
    if (game().pack().moveTo(game().warehouse(), stack, stack.num) > 0) {
        showPrompt(TEXTS::dis_warehouse_is_ful);
    }
}

void WarehouseLayer::showFigures() {
    widget<Sprite>("picture").setFrame(buildingPicture(Building::warehouse, game().warehouse().getLevel()));
    setText("girdNum", formatText(TEXTS::ware_girdNum, game().warehouse().getMaxPackGridNum()));
    setText("wareNum", usedGrids(game().warehouse()));
}

} // namespace tolvane
