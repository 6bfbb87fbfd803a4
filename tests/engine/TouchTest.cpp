/*
 * Drives made-up touches through a headless player and checks which nodes hear of them. Listeners
 * write "name phase" into one shared list, and the tests compare that list with the expected
 * story, emptying it between the halves of a longer one. The later tests put listeners inside
 * scroll and page views, to see when a view takes a drag away from its content.
 */
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "support/HeadlessPlayer.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

class TouchTest : public testing::Test {
protected:
    /// Notes each change of phase that the node hears of.
    Node& listener(Node& parent, const std::string& name, const Rect& area) {
        // Indexed by the phase's number, so the order here must match the enum.
        constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
        Node& node = parent.add<Node>().setName(name).setPosition({area.x, area.y}).setSize(area.size());
        return node.onTouch([=, this](const Touch& touch) {
            const std::string event = name + kPhases.at(static_cast<int>(touch.phase));
            // Repeats in a row are folded into one, so a drag gives a single "moved" however many
            // steps it takes.
            if (events.empty() || events.back() != event) {
                events.push_back(event);
            }
        });
    }

    HeadlessPlayer player;
    Scene& scene = player.scene();
    std::vector<std::string> events;
};

TEST_F(TouchTest, TheTopmostShownTakerWinsAndSwallows) {
    Node& high = listener(scene, "high", {0, 0, 200, 200}).setZ(1);
    listener(scene, "early", {0, 0, 200, 200});
    Node& late = listener(scene, "late", {0, 0, 200, 200});
    // The window lies above the rest but is 50 by 50 and clips, so its larger child gets no touch
    // at (100, 100).
    Node& window = scene.addAt<Node>(2).setSize({50, 50}).setClipping(true);
    listener(window, "clipped", {0, 0, 200, 200});

    player.press({100, 100});
    // Hiding the node in mid-touch must give it a cancel instead of an end.
    high.setVisible(false);
    player.release().tapAt({100, 100});
    // Both have the same z, so the one added later had won; now the touch falls through to the
    // earlier one.
    late.setTouchable(false);
    player.tapAt({100, 100});
    EXPECT_THAT(events,
                ElementsAre("high began", "high cancelled", "late began", "late ended", "early began", "early ended"));
}

TEST_F(TouchTest, ThePlayerRefusesToTapWhatIsCoveredOrOffTheScreen) {
    listener(scene, "covered", {0, 0, 200, 200});
    listener(scene, "cover", {0, 0, 200, 200});
    listener(scene, "outside", {1080, 0, 200, 200});
    for (const char* name : {"covered", "outside", "absent"}) {
        EXPECT_THROW(player.tap(name), std::runtime_error) << name;
    }
}

TEST_F(TouchTest, AReleaseElsewhereCancelsAndARemovedTakerHearsNoMore) {
    listener(scene, "under", {0, 0, 1000, 1000});
    Node& button = listener(scene, "button", {0, 0, 200, 200});
    // The finger lifts outside the button, and the node beneath hears nothing, as the touch stays
    // with its first taker.
    player.drag({100, 100}, {500, 500});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("button began", "button moved", "button cancelled"));

    // The node goes away inside its own callback, and the list must stay empty for it and for the
    // node under it.
    button.onPress([&button] { button.remove(); });
    player.drag({100, 100}, {110, 110});
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(TouchTest, AScrollViewTakesOverADragAndGlidesOnAfterAFlick) {
    auto& view = scene.add<ScrollView>(Size{600, 600});
    view.setContentHeight(3000);
    listener(view.content(), "row", view.content().area());

    // Ten units are too few to count as scrolling, so the row keeps its touch to the end.
    player.drag({100, 100}, {100, 110});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("row began", "row moved", "row ended"));
    EXPECT_EQ(view.scrolled(), 0);

    player.drag({100, 100}, {100, 400}).wait(1);
    EXPECT_THAT(events, ElementsAre("row began", "row moved", "row cancelled"));
    EXPECT_NEAR(view.scrolled(), 300, 1);

    // The finger alone would bring 300 to about 600; anything beyond 800 is glide.
    player.flick({100, 100}, {100, 400}).wait(2);
    EXPECT_GT(view.scrolled(), 800);
    // The new furthest scroll is 700 - 600 = 100, and the view must be pulled back to it at once.
    view.setContentHeight(700);
    EXPECT_EQ(view.scrolled(), 100);
}

TEST_F(TouchTest, APageTurnsOnlyPastItsThresholdAndNeverPastTheEnds) {
    auto& view = scene.add<PageView>(Size{1000, 600});
    view.setThreshold(144);
    listener(view.addPage(), "first", view.area());
    listener(view.addPage(), "second", view.area());
    std::vector<int> turns;
    view.onTurn([&] { turns.push_back(view.page()); });

    // In turn: no page lies before the first, 140 is short of 144, 150 turns to page 1, and no
    // page lies after that.
    for (const double distance : {300, -140, -150, -300}) {
        player.drag({500, 300}, {500 + distance, 300}).wait(0.5);
    }
    EXPECT_THAT(turns, ElementsAre(1));
    EXPECT_TRUE(player.canTap("second"));

    // The page that is leaving must not take a touch that the player means for the next.
    events.clear();
    view.scrollToPage(0);
    player.tapAt({500, 300});
    EXPECT_THAT(events, ElementsAre());
    EXPECT_TRUE(player.wait(0.5).canTap("first"));
}

} // namespace
} // namespace tolvane
