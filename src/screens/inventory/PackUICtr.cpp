/*
 * Shows the pack and turns messages into redraws and menus. A cell's touch goes to `slotTouched`
 * with its stack and index; `updateItem` redraws the grid and the count, and `itemOperation` opens
 * a menu over the panel's root.
 */
#include "screens/inventory/PackUICtr.h"

#include "engine/graphics/Label.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/party/ItemOperations.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/ItemGrid.h"
#include "screens/inventory/ItemMenu.h"

namespace tolvane {
namespace {

constexpr Vec2 kGridPosition{25, 42};

} // namespace

PackUICtr::PackUICtr(Context& context, Node& root, OperationHandler onOperation)
    : SlotPanel(context, root, receivers::PackUICtr, std::move(onOperation)),
      grid_(root.find("packLayer")
                .add<ItemGrid>(game().tables(), ItemGrid::Shape{}, [this](const ItemCell& cell, const Touch& touch) {
                    slotTouched(cell, cell.data(), cell.index(), touch);
                })) {
    grid_.setName("packGrid").setPosition(kGridPosition);
    showData();
}

void PackUICtr::showData() {
    const BackpackData& pack = game().pack();
    // A pack of 30 places with 12 stacks reads "12/30".
    root().find<Label>("packNum").setText(formatText("%s/%s", pack.getData().size(), pack.getMaxPackGridNum()));
    // The grid keeps pointing at the pack's own list, so this call must follow a change in the
    // number of stacks.
    grid_.showData(pack.getData(), pack.getMaxPackGridNum());
}

void PackUICtr::handleMessage(const UITelegram& telegram) {
    if (telegram.as<func::updateItem>()) {
        showData();
    } else if (const auto* slot = telegram.as<func::itemOperation>()) {
        root().addAt<ItemMenu>(kTopZ, *slot, packOperations(game(), slot->itemIndex));
    }
}

} // namespace tolvane
