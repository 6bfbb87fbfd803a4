/*
 * Carries out the taps on the loot screen, while `controller_` does the drawing. A tap on loot
 * moves the entry into the pack, and one on the pack opens a menu with a discard button. Each
 * change is made to the pack first and then announced by message, which makes the controller
 * redraw.
 */
#include "screens/inventory/PickUpLayer.h"

#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/party/ItemOperations.h"

namespace tolvane {
namespace {

/// The discard button stands this far right of its cell's middle.
constexpr double kMenuNudge = 1;

} // namespace

PickUpLayer::PickUpLayer(Stage& stage, Context& context, LootList& pickpackData, std::function<void()> leaveFun)
    : Screen(stage, context, "csd/PickUpLayer.csb"),
      loot_(pickpackData),
      gesture_(context, receivers::PickUpUICtr),
      controller_(context, layout(), loot_, std::bind_front(&PickUpLayer::lootTouched, this),
                  std::bind_front(&PickUpLayer::packTouched, this)) {
    onTap("getAllBtn", [this] { takeAll(); });
    onTap("leaveBtn", [this, leaveFun = std::move(leaveFun)] {
        if (leaveFun) {
            leaveFun();
        }
        close();
    });
}

void PickUpLayer::lootTouched(const ItemCell& slot, const Touch& touch) {
    gesture_.touched(touch, slot.data(), [&] {
        if (!take(slot.index())) {
            showPrompt(TEXTS::backpack_is_full);
        }
    });
}

void PickUpLayer::packTouched(const ItemCell& cell, const Touch& touch) {
    // This goes into the message and runs when the button is used, so it captures nothing of the
    // touch, only the screen.
    const auto discard = [this](const ItemOperationRequest& request) {
        discardFromPack(game(), request.itemIndex);
        send(func::removeItem{});
    };
    gesture_.touched(touch, cell.data(), [&] {
        Rect place = cell.screenRect();
        place.x += kMenuNudge;
        send(func::itemOperation{place, discard, cell.index()});
    });
}

bool PickUpLayer::take(std::size_t index) {
    // A copy, because handling `updatePickItem` below lowers the entry in the list.
    const ItemStack entry = loot_.at(index).value();
    const int rest = game().pack().addData(entry, entry.num);
    send(func::addPackItem{});
    // Only what went in is taken off the loot: of 10 items with 4 left over, 6.
    send(func::updatePickItem{index, entry.num - rest});
    return rest == 0;
}

void PickUpLayer::takeAll() {
    bool isAnyLeft = false;
    // The test comes before the decrement, so a list of 3 is visited as 2, 1, 0 and an empty one
    // not at all.
    for (std::size_t index = loot_.size(); index-- > 0;) {
        if (loot_[index] && !take(index)) {
            isAnyLeft = true;
        }
    }
    playEffect("all_get");
    // One prompt serves for the whole list, however many entries stayed behind.
    if (isAnyLeft) {
        showPrompt(TEXTS::backpack_is_full);
    }
}

void PickUpLayer::send(UIMessage message) const {
    game().ui().dispatchMessage(receivers::PickUpUICtr, std::move(message));
}

} // namespace tolvane
