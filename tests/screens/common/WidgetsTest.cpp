/*
 * Drives the shared widgets by touch and reads back what they show: a grid that asks its delegate
 * for cells, a slider, the number picker, timed prompts and a progress bar. The delegate counts
 * cells made and cells filled, so recycling can be told from creation. Steps within a test build
 * on the state left by earlier ones, so their order counts.
 */
#include "screens/common/ItemSlideSelectCtp.h"
#include "screens/common/Palette.h"
#include "screens/common/TableView.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

/// Cells that are named after their index.
struct Numbers final : TableView::Delegate {
    explicit Numbers(Stage& on) : stage(on) {}

    std::size_t numberOfCellsInTableView() const override { return count; }
    std::unique_ptr<Node> makeCell() override {
        ++made;
        auto cell = std::make_unique<Node>(stage);
        cell->setSize({128, 128}).setTouchable(true);
        return cell;
    }
    void tableCellAtIndex(Node& cell, std::size_t index) override {
        ++filled;
        cell.setName(std::to_string(index));
    }

    Stage& stage;
    std::size_t count = 0;
    int made = 0;
    int filled = 0;
};

TEST(TableView, RecyclesOneScreenfulOfCellsOverAnyList) {
    HeadlessPlayer player;
    Numbers numbers{player.stage()};
    auto& grid = player.scene().add<TableView>(numbers, Size{1032, 600}, Size{128, 128}, 50, 30);

    numbers.count = 20;
    grid.loadData();
    // Rows hold seven cells, so 20 entries take three rows and 21 cells, one of them spare.
    EXPECT_EQ(numbers.made, 21);
    EXPECT_EQ(grid.contentHeight(), 600);
    EXPECT_EQ(player.find("0").screenRect(), (Rect{15, 447, 128, 128}));
    EXPECT_FALSE(player.shows("20"));

    numbers.count = 50;
    grid.loadData();
    EXPECT_NEAR(grid.contentHeight(), 1183, 1e-9);
    numbers.filled = 0;
    grid.scrollTo(120);
    // One row's worth of fills: 35 to 41 come in while 0 to 6 go out.
    EXPECT_EQ(numbers.filled, 7);
    EXPECT_TRUE(player.shows("41"));
    EXPECT_FALSE(player.shows("6"));

    // The list can scroll by 1183 - 600 = 583. Dragging 570 on from 120 would pass that, so it
    // ends at its last row.
    player.drag({500, 20}, {500, 590});
    EXPECT_TRUE(player.canTap("49"));
    EXPECT_FALSE(player.shows("50"));
    EXPECT_EQ(numbers.made, 35);

    numbers.count = 10;
    grid.loadData();
    // A shorter list loaded while scrolled to the end must come back into view from its first
    // cell.
    EXPECT_TRUE(player.canTap("0") && player.canTap("9"));
    EXPECT_FALSE(player.shows("10"));
}

/// Touches the track at this share of its length.
void touchTrack(Session& game, double share) {
    const Rect track = game.find("sliderBg").screenRect();
    game.tapAt({track.x + track.width * share, track.centre().y});
}

TEST(NumberPicker, DraggingRoundsUpExactlyAndTheButtonsStayInRange) {
    // A share of 0.41 over 0 to 10 is 4.1 and rounds up to 5. At the left end a range from 0 gives
    // 1, while one from 3 gives 3.
    const struct {
        int min, max;
        double share;
        const char* shown;
    } cases[]{{0, 10, 0.41, "5/10"}, {0, 10, -0.02, "1/10"}, {3, 187, 0, "3/187"}, {0, 10, 1.02, "10/10"}};
    Session game{saveWith(pastTheGuide)};
    for (const auto& [min, max, share, shown] : cases) {
        game.open<ItemSlideSelectCtp>(min, max, [](int) { ADD_FAILURE() << "closing confirms nothing"; });
        touchTrack(game, share);
        EXPECT_EQ(game.text("text"), shown);
        game.tap("closeBtn");
    }

    std::vector<int> chosen;
    game.open<ItemSlideSelectCtp>(0, 1, [&](int value) { chosen.push_back(value); });
    // Unlike a drag, the button does reach 0; the second tap on add must then stop at 1.
    EXPECT_EQ(game.tap("subtractBtn").text("text"), "0/1");
    game.tap("addBtn").tap("addBtn").tap("okBtn");
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_FALSE(game.shows<ItemSlideSelectCtp>());
}

TEST(SlideBarCtp, EachRangeStartsAfresh) {
    HeadlessPlayer player;
    SlideBarCtp slider{player.scene().add<Layout>("csd/itemSelectNum.csb"),
                       {"subtractBtn", "addBtn", "panel", "sliderBg", "sliderIcon", "text", "sliderFill"}};
    const auto isRed = [&] { return player.find<Label>("text").style().color == kShortRed; };
    EXPECT_FALSE(isRed() || player.canTap("addBtn"));

    slider.setMin_Max(2, 9);
    // A minimum above the maximum leaves nothing to choose: red text, value 0 and no tappable
    // controls.
    slider.setMin_Max(3, 2);
    EXPECT_EQ(player.text("text"), "3/2");
    EXPECT_EQ(slider.curNumValue(), 0);
    EXPECT_TRUE(isRed());
    EXPECT_FALSE(player.canTap("addBtn") || player.canTap("panel"));

    // Starts at the minimum of 3, so one step gives 4, with no red left over from the range
    // before.
    slider.setMin_Max(3, 8);
    player.tap("addBtn");
    EXPECT_EQ(slider.curNumValue(), 4);
    EXPECT_FALSE(isRed());
}

TEST(GUtils, PromptsKeepTheirOwnTimesAndAProgressBarBlocksTouchesUntilItIsFull) {
    HeadlessPlayer player;
    player.stage().resources().loadSheet("common");
    GUtils::showPrompt(player.stage(), "first", 1.5);
    GUtils::showPrompt(player.stage(), "second", 1, 1);
    EXPECT_TRUE(player.showsText("first") && !player.showsText("second"));
    // At 1.2 the first has 0.3 of its 1.5 left and the second, delayed by 1, has come up; by 2.0
    // both are gone.
    EXPECT_TRUE(player.wait(1.2).showsText("first") && player.showsText("second"));
    EXPECT_FALSE(player.wait(0.8).shows("prompt"));

    Node& button = player.scene().add<Node>().setSize({200, 200}).setTouchable(true);
    int calls = 0;
    GUtils::showProgress(button, "#ui_fill_amber.png", 2, [&] { ++calls; });
    EXPECT_FALSE(player.wait(1.9).canTap(button));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(player.wait(1).canTap(button));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace tolvane
