/*
 * Drives nodes, actions and scenes frame by frame through a `HeadlessPlayer` without a window.
 * Most tests start actions that append words to `events`, let some frames pass and compare the
 * list, so it shows both what ran and in which order. Time moves only when a test calls `step` or
 * `wait`, which makes the frame counts exact. The tests of `FramePacer` at the end need no player:
 * they pass it clock times and count the frames it asks for.
 */
#include "engine/platform/Error.h"
#include "engine/scene/Actions.h"
#include "engine/scene/FramePacer.h"
#include "support/HeadlessPlayer.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NodeTest : public testing::Test {
protected:
    // The action keeps the pointer, not a copy of the text, so `event` must outlive it, as string
    // literals do.
    ActionPtr note(const char* event) {
        return act::call([this, event] { events.emplace_back(event); });
    }

    // Declared before `node`, whose initialiser already uses the player's scene.
    HeadlessPlayer player;
    Node& node = player.scene().add<Node>();
    std::vector<std::string> events;
};

TEST_F(NodeTest, ANodeRemovedInsideItsOwnCallbackStopsAtOnceAndLivesUntilTheFrameEnds) {
    Node& child = node.add<Node>();
    // The handle turns false at the removal itself, while the plain reference `child` can still be
    // used until the frame is over.
    const Handle<Node> handle = child;
    node.run(act::sequence(act::call([&] {
                               node.remove();
                               EXPECT_FALSE(handle);
                               child.setName("still there").add<Node>().run(note("added after the removal"));
                           }),
                           note("next in the sequence")));
    // Started before the removal, but after the action that removes the node, so neither this nor
    // the child's action may run.
    node.run(note("another action"));
    child.run(note("the child's action"));
    player.step(3);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_THAT(player.scene().children(), ElementsAre());
}

TEST_F(NodeTest, AnActionCanStopItselfAndStartAnotherWithoutTouchingTheRest) {
    // Declared on its own because the callback captures it by reference; it has its value long
    // before the first delay of 0.1 s ends.
    ActionId repeating{};
    repeating = node.run(act::forever(act::sequence(act::delay(0.1), note("tick"), act::call([&] {
                                                        node.stop(repeating);
                                                        node.run(note("successor"));
                                                    }))));
    node.run(act::sequence(act::delay(0.5), note("survivor")));
    player.wait(1);
    // A single "tick" shows that the loop stopped from inside its own sequence; "survivor" shows
    // that the other action kept running.
    EXPECT_THAT(events, ElementsAre("tick", "successor", "survivor"));
}

TEST_F(NodeTest, DelaysEndOnTheExactFrameAtEveryTimeScale) {
    // One second lasts 60 frames at scale 1 and 15 at scale 4. Checking the frame before as well
    // catches rounding that would end the delay a frame early or late.
    for (const auto& [scale, frames] : {std::pair{1, 60}, {2, 30}, {4, 15}}) {
        events.clear();
        player.stage().setTimeScale(scale);
        node.run(act::sequence(act::delay(1), note("due")));
        player.step(frames - 1);
        EXPECT_THAT(events, ElementsAre()) << scale;
        player.step();
        EXPECT_THAT(events, ElementsAre("due")) << scale;
    }
}

TEST_F(NodeTest, StepsShorterThanAFrameKeepTheirPace) {
    player.stage().setTimeScale(4);
    node.run(act::repeat(act::sequence(act::delay(0.02), note("shot")), 100));
    player.step(15);
    // 15 frames at scale 4 are one second of game time, and 1 / 0.02 is 50 shots. A frame covers
    // about 0.067 s, more than three shots, so the time left over has to pass to the next step and
    // the next frame.
    EXPECT_EQ(events.size(), 50);
    player.wait(1);
    EXPECT_EQ(events.size(), 100);
}

TEST_F(NodeTest, OverlappingRelativeMovesEndWhereTheyBegan) {
    const auto bounce = [] { return act::sequence(act::moveBy(0, {0, -37}), act::moveBy(0.4, {0, 37})); };
    std::vector<ActionPtr> tracks;
    tracks.push_back(bounce());
    tracks.push_back(act::scaleTo(0.2, {2, 3}));
    // The parallel action ends with its longest track, 0.4 s, not with the scaling after 0.2 s;
    // that is why nothing is noted at 0.3 s.
    node.run(act::sequence(act::parallel(std::move(tracks)), note("both done")));
    player.wait(0.3);
    EXPECT_THAT(events, ElementsAre());
    // Starts while the first bounce still has 0.1 s to go. Both add up to 0 only if each move adds
    // its own share per frame instead of setting a position it remembered.
    node.run(bounce());
    player.wait(0.5);
    EXPECT_NEAR(node.position().y, 0, 1e-9);
    EXPECT_EQ(node.scale(), (Vec2{2, 3}));
    EXPECT_THAT(events, ElementsAre("both done"));
}

TEST_F(NodeTest, PointsConvertThroughAnchorScaleAndRotation) {
    node.setPosition({100, 100}).setScale(2);
    Node& child = node.add<Node>().setSize({20, 10}).setAnchor({0.5, 0.5}).setPosition({50, 0}).setRotation(90);
    // Turned clockwise, the child's right edge points down.
    const Vec2 point = child.toScreen({20, 5});
    // The point lies 10 right of the child's middle. Turned, that is 10 down, so (50, -10) in the
    // node; doubled and moved by (100, 100) it becomes (200, 80).
    EXPECT_NEAR(point.x, 200, 1e-9);
    EXPECT_NEAR(point.y, 80, 1e-9);
    EXPECT_NEAR((child.fromScreen(point) - Vec2{20, 5}).length(), 0, 1e-9);
}

TEST_F(NodeTest, TheDrawnAreaEnclosesWhatIsShownAndLeavesOutHiddenPartsAndBarePlaces) {
    EXPECT_FALSE(node.drawnArea().has_value());
    node.setPosition({100, 100}).setScale(2);
    node.add<Node>().setSize({20, 10}).setPosition({-10, 0});
    // A bare place counts only for what it holds.
    node.add<Node>().setPosition({500, 500}).add<Node>().setSize({5, 5}).setPosition({-480, -480});
    node.add<Node>().setSize({1000, 1000}).setVisible(false);
    const Rect area = node.drawnArea().value();
    // The first child covers 80 to 120 across and 100 to 120 up. The small one sits at (20, 20) in
    // the node, so it covers 140 to 150 both ways, and together they give 70 by 50.
    EXPECT_EQ(area, (Rect{80, 100, 70, 50}));
}

TEST_F(NodeTest, TheLastSceneRequestedRunsFromTheNextFrameAndTheOldOneTakesNoMoreTouches) {
    const Handle<Node> old = player.scene().onPress([&] { events.emplace_back("touched"); });
    player.stage().replaceScene<Scene>().setName("first");
    player.stage().replaceScene<Scene>().setName("second");
    // Pressed between the request and the next frame: the old scene is still alive but must not
    // react.
    player.stage().press(kScreenCentre);
    EXPECT_TRUE(old);
    player.step();
    EXPECT_FALSE(old);
    EXPECT_EQ(player.scene().name(), "second");
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(NodeTest, AnErrorThatEscapesACallbackPrintsTheBannerAndFailsATestButNotTheFrame) {
    node.run(act::forever(act::call([] { throw Error{"broken"}; })));
    node.run(note("went on"));
    testing::internal::CaptureStdout();
    // The player turns an error on the stage into an exception, so that a test fails without
    // asking for it.
    EXPECT_THROW(player.step(), std::runtime_error);
    const std::string dashes(40, '-'), printed = testing::internal::GetCapturedStdout();

    EXPECT_THAT(printed, testing::StartsWith(dashes + "\nQUIB ERROR: broken\n\nstack traceback:\n"));
    EXPECT_THAT(printed, HasSubstr("Stage::step"));
    EXPECT_THAT(printed, testing::EndsWith(dashes + "\n"));
    EXPECT_THAT(events, ElementsAre("went on"));
    player.expectTrouble();
    // The action was to run forever, yet two more frames leave a single error.
    EXPECT_EQ(player.step(2).stage().errors().size(), 1);
}

TEST(FramePacer, GivesSixtyFramesASecondOnEveryDisplay) {
    for (const int hertz : {24, 30, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        for (int refresh = 0; refresh < 10 * hertz; ++refresh) {
            // Ten seconds of refreshes must give about 600 frames: 2 or 3 per refresh at 24 Hz,
            // one in every four refreshes at 240 Hz.
            frames += pacer.framesDue(static_cast<double>(refresh) / hertz);
        }
        EXPECT_NEAR(frames, 600, 2) << hertz;
    }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    FramePacer pacer;
    // Three seconds would owe 180 frames. Only the limit is paid out and the rest is dropped, so a
    // millisecond later nothing is due.
    EXPECT_EQ(pacer.framesDue(3), FramePacer::kMostFramesPerDrawing);
    EXPECT_EQ(pacer.framesDue(3.001), 0);
    EXPECT_EQ(pacer.framesDue(3 + kFrameSeconds), 1);
}

} // namespace
} // namespace tolvane
