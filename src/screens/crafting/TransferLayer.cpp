/*
 * Shows the pack and a store as two grids and draws both again after each move. showStore has to
 * run first, because it sets the pointers that refresh and takeOut use. A tap in the pack grid
 * goes to the derived putIn, one in the store grid to askHowMany and on to takeOut.
 */
#include "screens/crafting/TransferLayer.h"

#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/inventory/PackCpt.h"
#include "screens/inventory/PackSelectUICtr.h"

namespace tolvane {
namespace {

constexpr Rect kPackView{25, 42, 1032, 600};
constexpr Rect kStoreView{25, 1051, 1032, 600};

} // namespace

void TransferLayer::showStore(ItemStore& store) {
    store_ = &store;
    packGrid_ = &addGrid("packGrid", game().pack(), kPackView);
    packGrid_->setCellCallback([this](const ItemStack& stack) {
        putIn(stack);
        refresh();
    });
    storeGrid_ = &addGrid("storeGrid", store, kStoreView);
    storeGrid_->setCellCallback([this](const ItemStack& stack) { askHowMany(stack); });
    refresh();
}

void TransferLayer::refresh() {
    packGrid_->showData(game().pack().getData());
    storeGrid_->showData(store_->getData(), store_->getMaxPackGridNum());
    setText("packNum", usedGrids(game().pack()));
    showFigures();
}

std::string TransferLayer::usedGrids(const ItemStore& store) {
    return formatText("%d/%d", store.getData().size(), store.getMaxPackGridNum());
}

PackCpt& TransferLayer::addGrid(const std::string& name, const ItemStore& shown, Rect view) {
    auto& grid = layout().add<PackCpt>(context(), shown.getData(), view, shown.getMaxPackGridNum());
    grid.setName(name);
    return grid;
}

void TransferLayer::askHowMany(const ItemStack& stack) {
    // A single item leaves nothing to choose, so the picker is skipped.
    if (stack.num == 1) {
        takeOut(stack, 1);
        return;
    }
    PackSelectUICtr{context(), layout()}.showforWarehours(
        [this](const PackSelectUICtr::Choice& choice) { takeOut(choice.itemData, choice.num); }, stack);
}

void TransferLayer::takeOut(const ItemStack& stack, int num) {
    // A result above 0 is answered as a full pack. The refresh follows either way, so the grids
    // show whatever did move.
    if (store_->moveTo(game().pack(), stack, num) > 0) {
        showPrompt(TEXTS::backpack_is_full);
    }
    refresh();
}

} // namespace tolvane
