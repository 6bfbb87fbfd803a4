/*
 * Shows a building's make queue as pages of up to three slots. The data runs one way: buildPages
 * reads the queue and level from the game, fills the header and makes a slot per entry, with the
 * entry's position bound into the slot's tap. A tap leads to collect, which either says why
 * nothing was taken or builds the pages again. The node that was passed in is hidden but still
 * used on closing, so it must outlive this layer.
 */
#include "screens/crafting/QueueLayer.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/PageView.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/crafting/CraftingLooks.h"
#include "screens/crafting/UpGradeLayer.h"

#include <array>

namespace tolvane {
namespace {

/// The middles of a page's slots.
constexpr std::array kSlotXs{226.0, 540.0, 853.0};
constexpr double kPageTurnDistance = kScreenSize.width / 8;

} // namespace

QueueLayer::QueueLayer(Stage& stage, Context& context, Node& queneLayer, Building building,
                       std::function<void()> onClosed)
    : Screen(stage, context, "csd/makeQueue.csb"), building_(building), pages_(widget<PageView>("showQueueView")) {
    queneLayer.setVisible(false);
    layout().setPosition(queneLayer.position());
    pages_.setThreshold(kPageTurnDistance);
    pages_.onTurn([this] { showPageNumber(); });
    buildPages();

    // An upgrade can change the picture, the name and the queue length in the header, so the
    // dialog's callback builds the pages again.
    onClick("upgrade", [this, &context] { UpGradeLayer::offer(*this, context, building_, [this] { buildPages(); }); });
    // The hidden node is visible again before onClosed runs, so the callback finds it on show.
    onClick("closeBtn", [this, &queneLayer, onClosed = std::move(onClosed)] {
        queneLayer.setVisible(true);
        onClosed();
        close();
    });
}

void QueueLayer::buildPages() {
    const std::vector<MakeQueueEntry>& queue = queueOf(game(), building_);
    const int level = game().campsite().levelOf(building_);
    widget<Sprite>("workShopLevel").setFrame(buildingPicture(building_, level));
    setText("levelName", buildingName(building_, level));
    setText("makeInfotext", formatText(TEXTS::makeQueue, queue.size(), queueLength(game(), building_)));
    widget("emptyQueue").setVisible(queue.empty());

    pages_.removePages();
    // The outer loop has no step of its own, as the inner one moves position on. Four entries put
    // positions 0 to 2 on the first page and 3 on the second; an empty queue adds no page.
    for (std::size_t position = 0; position < queue.size();) {
        Node& page = pages_.addPage();
        for (std::size_t place = 0; place < kSlotXs.size() && position < queue.size(); ++place, ++position) {
            Node& slot = page.adopt(makeSlot(queue[position]));
            Node& button = slot.find("btn");
            slot.setName(formatText("slot%d", position + 1));
            // Taking off half the button's width puts the slot's left edge where its button is
            // centred: a button 200 wide in the first place gives 226 - 100 = 126.
            slot.setPosition({kSlotXs[place] - button.size().width / 2, page.size().height / 2});
            // The position is only right while the queue keeps its order, hence the rebuild after
            // a successful collection.
            slot.onTap([this, position] { collect(position); });
        }
    }
    showPageNumber();
}

std::unique_ptr<Node> QueueLayer::makeSlot(const MakeQueueEntry& entry) const {
    std::unique_ptr<Node> slot = layout().clone("items");
    const GoodsRow& product = game().tables().goods(entry.front().id);
    slot->find<Sprite>("icon").setFrame(product.res);
    slot->find<Label>("name").setText(product.name);
    slot->find<Label>("num").setText(formatText("x%d", entry.front().num));

    auto& time = slot->find<Label>("time");
    // Zero or less counts as finished. With 60 to the hour, 125 left gives "02" and "05".
    if (const int left = minutesLeft(game(), entry); left > 0) {
        const int hour = game().clock().getPreHourSecondNum();
        time.setText(
            formatText(TEXTS::make_maketime, formatText("%02d", left / hour), formatText("%02d", left % hour)));
    } else {
        time.setText(std::string{TEXTS::make_get});
        slot->find<Sprite>("btn").setFrame("wancheng.png");
    }
    return slot;
}

void QueueLayer::showPageNumber() {
    widget("pageHint").setVisible(pages_.pageCount() > 1);
    // Pages count from 0, so the first of three reads "1/3".
    setText("pageText", formatText("%d/%d", pages_.page() + 1, pages_.pageCount()));
}

void QueueLayer::collect(std::size_t position) {
    if (const auto refusal = collectEntry(game(), building_, position)) {
        showPrompt(describe(*refusal));
    } else {
        buildPages();
    }
}

} // namespace tolvane
