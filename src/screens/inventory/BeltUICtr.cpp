/*
 * Draws the current survivor's belt as pages of cells and starts afresh on each refresh message.
 * rebuild takes the survivor from the party, so the right one must be current before the message
 * is sent. Cells are made for the belt's whole capacity, filled or not, and their touches go to
 * the inherited slotTouched. An operation message opens the menu for the slot it names.
 */
#include "screens/inventory/BeltUICtr.h"

#include "engine/graphics/Label.h"
#include "engine/ui/PageView.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/party/ItemOperations.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/ItemCell.h"
#include "screens/inventory/ItemMenu.h"

namespace tolvane {
namespace {

// Decides how many columns fit; the gap that is drawn comes from the leftover width and can be
// smaller.
constexpr double kLeastGap = 16;
constexpr double kRowY = 82;

/// The centres of the cells of one page. Half of the spare room goes to the margins, half between the cells.
std::vector<double> columnCentres(double width) {
    const double cell = ItemCell::kSize.width;
    const int columns = static_cast<int>(width / (cell + kLeastGap));
    const double leftover = width - columns * cell;
    // For cells 100 wide in a view of 500, 4 columns fit and 100 is left over. The margins take 25
    // each and the three gaps 16.7, so the centres are 75, 191.7, 308.3 and 425. max keeps a
    // single column from dividing by 0.
    const double pitch = cell + leftover / (2 * std::max(columns - 1, 1));
    std::vector<double> centres;
    centres.reserve(static_cast<std::size_t>(std::max(columns, 0)));
    for (int column = 0; column < columns; ++column) {
        centres.push_back(leftover / 4 + cell / 2 + column * pitch);
    }
    return centres;
}

} // namespace

BeltUICtr::BeltUICtr(Context& context, Node& root, OperationHandler onOperation)
    : SlotPanel(context, root, receivers::BeltUICtr, std::move(onOperation)), view_(root.find<PageView>("beltView")) {
    view_.onTurn([this] { showPageNumber(); });
}

void BeltUICtr::rebuild() {
    const RoleData& member = game().party().getCurSelectRole();
    const std::vector<ItemStack>& belt = member.getBeltData();
    const std::optional<int> capacity = member.beltCapacity();
    view_.removePages();
    root().find("noBelt").setVisible(!capacity);
    root().find("beltNum").setVisible(capacity.has_value());
    if (!capacity) {
        return;
    }

    const std::vector<double> centres = columnCentres(view_.size().width);
    Node* page = nullptr;
    for (std::size_t index = 0; index < static_cast<std::size_t>(*capacity); ++index) {
        // The view must have room for at least one column, or this would divide by 0. With four
        // columns, index 4 opens the second page and index 5 is its second cell.
        const std::size_t column = index % centres.size();
        if (column == 0) {
            page = &view_.addPage();
        }
        auto& cell = page->add<ItemCell>(game().tables());
        cell.setPosition({centres[column], kRowY});
        cell.onTouch([this, &cell](const Touch& touch) { slotTouched(cell, cell.data(), cell.index(), touch); });
        // Cells beyond the belt's contents stay blank but still take touches.
        if (index < belt.size()) {
            cell.show(belt[index], index);
        }
    }
    showPageNumber();
}

void BeltUICtr::showPageNumber() {
    root().find<Label>("beltNum").setText(formatText("%d/%d", view_.page() + 1, view_.pageCount()));
}

void BeltUICtr::handleMessage(const UITelegram& telegram) {
    if (telegram.as<func::refreshItem>()) {
        rebuild();
    } else if (const auto* slot = telegram.as<func::itemOperation>()) {
        root().addAt<ItemMenu>(kTopZ, *slot, beltOperations(game(), slot->itemIndex), ItemMenu::Trigger::press);
    }
}

} // namespace tolvane
