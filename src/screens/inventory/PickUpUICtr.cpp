/*
 * Draws the loot as pages of fixed slots and the pack as a scrolling grid, and redraws them as
 * messages arrive. The loot slots are all built at the start, and their positions in `slots_`
 * match those in the loot list, so a change to one entry redraws one slot. Messages about neither
 * grid nor the discard menu go on to `details_`.
 */
#include "screens/inventory/PickUpUICtr.h"

#include "engine/ui/PageView.h"
#include "rules/Game.h"
#include "rules/world/Loot.h"
#include "screens/common/Context.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/ItemMenu.h"

namespace tolvane {
namespace {

constexpr ItemGrid::Shape kPackShape{.rowMargin = 60, .columnMargin = 50};
constexpr double kTurnDistance = kScreenSize.width / 8;

/// The centres of as many cells as fit along one side of a page.
std::vector<double> spreadCells(double room, double cell) {
    constexpr double kUsualGap = 15;
    constexpr double kMarginShare = 0.6;
    // Rounds to the nearest count, so the real gaps can be narrower than the usual one.
    const int count = static_cast<int>(std::lround(room / (cell + kUsualGap)));
    const double leftover = room - count * cell;
    // Of the leftover room, 60% goes to the two margins and 40% to the gaps. A side of 600 with
    // cells of 128 holds 4 and leaves 88, so the pitch is about 139.7 and the centres run from
    // 90.4 to 509.6, equally far from both ends.
    const double pitch = cell + leftover * (1 - kMarginShare) / (count - 1);
    std::vector<double> centres;
    centres.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        centres.push_back((leftover * kMarginShare + cell) / 2 + i * pitch);
    }
    return centres;
}

} // namespace

PickUpUICtr::PickUpUICtr(Context& context, Node& root, LootList& loot, const ItemGrid::TouchHandler& onLootTouch,
                         ItemGrid::TouchHandler onPackTouch)
    : game_(context.game),
      root_(root),
      loot_(loot),
      details_(context, root),
      packGrid_(root.find("packArea").add<ItemGrid>(game_.tables(), kPackShape, std::move(onPackTouch))) {
    game_.uiRegistry().registerEntity(*this, receivers::PickUpUICtr, root.lifeline());
    packGrid_.setName("packGrid");
    showPack();
    buildLootPages(root.find<PageView>("PickUpView"), onLootTouch);
}

void PickUpUICtr::buildLootPages(PageView& pages, const ItemGrid::TouchHandler& onTouch) {
    pages.setThreshold(kTurnDistance);
    const Size room = pages.size();
    // Pages are filled completely, so there may be more slots than entries: at 8 a page, 20
    // entries would need 3 pages.
    while (slots_.size() < kMostLootEntries) {
        Node& page = pages.addPage();
        for (const double depth : spreadCells(room.height, ItemCell::kSize.height)) {
            for (const double x : spreadCells(room.width, ItemCell::kSize.width)) {
                auto& slot = page.add<ItemCell>(game_.tables(), "beibao.png");
                // The depth counts from the top and y from the bottom, so this puts the first
                // slots in the top row.
                slot.setPosition({x, room.height - depth});
                slot.onTouch([&slot, onTouch](const Touch& touch) { onTouch(slot, touch); });
                slots_.push_back(&slot);
                showLoot(slots_.size() - 1);
            }
        }
    }
}

void PickUpUICtr::showLoot(std::size_t index) {
    ItemCell& slot = *slots_.at(index);
    // Slots past the end of the list keep the empty plate they were built with.
    if (index < loot_.size()) {
        slot.show(loot_[index], index);
    }
}

void PickUpUICtr::showPack() {
    packGrid_.showData(game_.pack().getData(), game_.pack().getMaxPackGridNum());
}

void PickUpUICtr::handleMessage(const UITelegram& telegram) {
    if (telegram.as<func::addPackItem>() || telegram.as<func::removeItem>()) {
        showPack();
    } else if (const auto* taken = telegram.as<func::updatePickItem>()) {
        // The list is lowered first, since `showLoot` reads the new number from it.
        lowerLoot(loot_, taken->index, taken->num);
        showLoot(taken->index);
    } else if (const auto* slot = telegram.as<func::itemOperation>()) {
        root_.addAt<ItemMenu>(kTopZ, *slot, std::vector{ItemOperation::PackDiscard});
    } else {
        details_.handleMessage(telegram);
    }
}

} // namespace tolvane
