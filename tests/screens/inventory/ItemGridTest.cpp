/*
 * Tests the item grid and its cells, the pop-up with an item's details, and the quantity picker.
 * The grid tests share a fixture whose counts equal the positions, so a list of tapped counts says
 * which cells answered. Taps, holds and drags on the same cell are told apart by time and
 * distance. The other tests open a widget on its own, and two of them run through whole design
 * tables to check icons and layout.
 */
#include "engine/graphics/Label.h"
#include "engine/graphics/Resources.h"
#include "engine/ui/Slider.h"
#include "rules/Printed.h"
#include "screens/inventory/ItemInfoLayer.h"
#include "screens/inventory/PackCpt.h"
#include "screens/inventory/QuantityPicker.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A grid of 60 cells, of which the first 50 show the first 50 items of the table.
struct ItemGridTest : testing::Test {
    // The size is read before the push, so the counts run from 1 to 50 and cell(45) reports 46.
    // The loop has no check for the end of the table, which must hold at least 50 rows.
    ItemGridTest() {
        for (auto row = designTables().GItemData.begin(); stacks.size() < 50; ++row) {
            stacks.push_back({row->id, static_cast<int>(stacks.size()) + 1});
        }
        game.open<PackCpt>(stacks, Rect{25, 42, 1032, 600}, 60).setCellCallback([this](const ItemStack& stack) {
            tapped.push_back(stack.num);
        });
    }

    // Cells are found by item id, which works because each stack comes from a different row.
    [[nodiscard]] ItemCell& cell(std::size_t index) { return game.find<ItemCell>(ItemCell::nameFor(stacks[index].id)); }

    std::vector<ItemStack> stacks;
    std::vector<int> tapped; ///< the counts, which are the positions from 1
    // As the last member the session is destroyed first, while the vector its cell callback writes
    // to still exists.
    Session game{saveWith(pastTheGuide)};
};

TEST_F(ItemGridTest, TapHoldAndDragOnAScrolledGrid) {
    // A count of 1 is not written on the cell; from 2 on it is.
    EXPECT_FALSE(cell(0).find("text").isVisible());
    EXPECT_TRUE(cell(1).find("text").isVisible());

    // The drag begins on a cell yet must count as neither a tap nor a hold. It also scrolls the
    // grid, which brings the later cells into reach.
    game.drag(cell(24).screenRect().centre(), {540, 1200}).wait(1);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_FALSE(game.shows<ItemInfoLayer>());

    // The last ten cells hold nothing, and tapping one adds no entry to the list.
    game.tap(cell(45)).tap("emptyCell").wait(1);
    EXPECT_THAT(tapped, ElementsAre(46));
    EXPECT_FALSE(game.shows<ItemInfoLayer>());

    game.hold(cell(44), 0.35);
    EXPECT_EQ(game.text("itemName"), designTables().goods(stacks[44].id).name);
    // A tap on the panel keeps the pop-up open. The next one, outside it, closes it and is
    // swallowed: the cell under that point adds nothing to the tapped list.
    EXPECT_TRUE(game.tap("itemPanel").shows<ItemInfoLayer>());
    EXPECT_FALSE(game.tapAt(cell(44).screenRect().centre()).shows<ItemInfoLayer>());
    EXPECT_FALSE(game.hold(cell(44), 0.35).tap("itemClose").shows<ItemInfoLayer>());
    EXPECT_THAT(tapped, ElementsAre(46));
}

TEST_F(ItemGridTest, SlidingAwayWithdrawsThePopUpAndMakesTheTouchATap) {
    const Vec2 start = cell(9).screenRect().centre();
    // Twenty units across still count as holding, and one more withdraws the pop-up. Lifting the
    // finger after that is taken as a tap, so index 9 reports its count of 10.
    game.press(start).wait(0.35).moveTo(start + Vec2{20, 10});
    EXPECT_TRUE(game.shows<ItemInfoLayer>());
    game.moveTo(start + Vec2{21, 10});
    EXPECT_FALSE(game.shows<ItemInfoLayer>());
    game.release();
    EXPECT_THAT(tapped, ElementsAre(10));
}

TEST(ItemCell, SaysSoWhenAnIconIsMissing) {
    Tables tables = designTables();
    ItemRow row = tables.GItemData.at(1000);
    row.res = "nothing.png";
    tables.GItemData.put(row);
    Session game{saveWith(pastTheGuide)};
    // The cell gets the changed tables directly, while the session keeps the usual ones, so this
    // cell alone meets the missing icon.
    auto& cell = game.scene().add<ItemCell>(tables);

    EXPECT_EQ(printedBy([&] { cell.show(ItemStack{1000}); }), "not find res :nothing.png\n");
    EXPECT_EQ(cell.frameName(), "common_guanbi.png");
}

TEST(ItemCell, EveryItemAndPieceHasAnIconOfItsOwn) {
    Session game{saveWith(pastTheGuide)};
    const Resources& resources = game.stage().resources();
    const auto check = [&](const GoodsRow& goods) {
        // The icon's name follows from the id, with a prefix for equipment or item: 10754 gives
        // e10754.png and 5026 gives i5026.png.
        EXPECT_EQ(goods.res, (isEquipment(goods.id) ? "e" : "i") + std::to_string(goods.id) + ".png");
        EXPECT_TRUE(resources.hasFrame(goods.res)) << goods.res;
    };
    std::for_each(designTables().GItemData.begin(), designTables().GItemData.end(), check);
    std::for_each(designTables().GEquipmentData.begin(), designTables().GEquipmentData.end(), check);
}

TEST(ItemInfoLayer, EveryTextStaysOnThePanelAndClearOfTheOthers) {
    Tables tables = designTables();
    EquipmentRow wordy = tables.GEquipmentData.at(10756);
    wordy.name = "名字特别特别长的背包";
    // The right side is built first, so the text ends up four times as long as before.
    wordy.txt += wordy.txt + wordy.txt + wordy.txt;
    tables.GEquipmentData.put(wordy);
    Session game{saveWith(pastTheGuide), tables};

    const auto check = [&](const GoodsRow& goods) {
        SCOPED_TRACE(goods.name);
        Node& popUp = game.open<ItemInfoLayer>(ItemStack{goods.id});
        const Rect panel = popUp.find("itemPanel").screenRect();
        std::vector<Rect> taken;
        for (Node* node : popUp.find("itemName").parent()->children()) {
            const Rect place = node->screenRect();
            if (const auto* label = dynamic_cast<Label*>(node)) {
                // The text size is in the label's own units and the place in screen units, so the
                // height is divided by the scale. The small margin absorbs rounding.
                EXPECT_LE(label->textSize().height, place.height / label->scale().y + 1e-6);
            }
            // Two opposite corners inside the panel are enough for the whole rectangle to be
            // inside.
            EXPECT_TRUE(panel.contains({place.x, place.y}) && panel.contains({place.right(), place.top()}));
            // Comparing with the places already taken covers each pair once and never compares a
            // node with itself.
            EXPECT_TRUE(std::none_of(taken.begin(), taken.end(), [&](Rect other) { return other.overlaps(place); }));
            taken.push_back(place);
        }
        popUp.remove();
    };
    std::for_each(tables.GItemData.begin(), tables.GItemData.end(), check);
    std::for_each(tables.GEquipmentData.begin(), tables.GEquipmentData.end(), check);
}

TEST(QuantityPicker, StaysBetweenOneAndAllAndRoundsUpExactly) {
    Session game{saveWith(pastTheGuide)};
    std::vector<int> confirmed;
    const auto open = [&](int num) {
        game.open<QuantityPicker>(ItemStack{1000, num}, [&](int chosen) { confirmed.push_back(chosen); });
    };
    // With zero times no button is touched and the label is just read, so the button name may be
    // empty.
    const auto after = [&](int times, std::string_view button) {
        while (times-- > 0) {
            game.tap(button);
        }
        return game.text("csd/packSelect.csb/text");
    };

    open(7);
    // Half of 7 is 3.5, rounded up to 4. Four steps down would reach 0 but stop at 1.
    EXPECT_EQ(after(0, ""), "4/7");
    EXPECT_EQ(after(4, "subtractBtn"), "1/7");
    // One of 7 is 14.3 percent, which the slider rounds up to 15.
    EXPECT_EQ(game.find<Slider>("slider").percent(), 15);
    EXPECT_EQ(after(10, "addBtn"), "7/7");
    // A tap outside closes the picker without confirming, so the list below gets no entry from it.
    EXPECT_FALSE(game.tapAt({20, 20}).shows<QuantityPicker>());

    // Of 50, -3 percent is held at 1 and 15 percent is 7.5, which rounds up to 8. 14 percent is
    // exactly 7, and a tiny rounding error must not lift it to 8.
    for (const double percent : {-3, 14, 15}) {
        open(50);
        const Rect track = game.find("slider").screenRect();
        game.tapAt({track.x + track.width * percent / 100, track.centre().y}).tap("okBtn");
    }
    EXPECT_THAT(confirmed, ElementsAre(1, 7, 8));
}

} // namespace
} // namespace tolvane
