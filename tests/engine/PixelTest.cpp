/*
 * Draws small scenes and reads single pixels back from a screenshot. The fixture fills the screen
 * with blue and offers a red picture, so a pixel's colour tells whether the picture, the
 * background or a mix of the two is seen there. Points are given in design units with y upwards,
 * and each test samples just inside and just outside the edge that matters.
 */
#include "engine/ResourceFolder.h"
#include "engine/graphics/Progress.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/Panel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tolvane {
namespace {

constexpr Color kRed{200, 40, 10};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{20, 160, 40};

MATCHER_P(LooksLike, color, "") {
    *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    // The differences of the three channels are added up, so rounding in a blend passes while
    // another colour doesn't.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

class PixelTest : public ResourceFolder {
protected:
    PixelTest() {
        write("red.png", Pixels{200, 200, kRed});
        scene.add<Panel>(kScreenSize, kBlue);
    }

    /// Puts the node's middle at (200, 200).
    template <class T>
    T& place(T& node) {
        // "red.png" then covers 100 to 300 both ways, which the sample points below rely on.
        node.setPosition({200, 200});
        return node;
    }

    // The screenshot is half the design size and counts its rows from the top, so (200, 1720) is
    // read from pixel (100, 100).
    Color at(int x, int y) { return player.screenshot().at(x / 2, (1920 - y) / 2); }
};

TEST_F(PixelTest, GreyingSumsTheChannelsAndTintAndOpacityPassToChildren) {
    Node& group = scene.add<Node>();
    auto& sprite = place(group.add<Sprite>("red.png"));
    EXPECT_THAT(at(200, 200), LooksLike(kRed));
    sprite.setGrey(true);
    EXPECT_THAT(at(200, 200), LooksLike(Color{100, 100, 100}));
    group.setTint({255, 0, 0}).setOpacity(0.5);
    // The tint leaves only the red of the grey, (100, 0, 0), and half of that over half of the
    // blue gives (50, 0, 128).
    EXPECT_THAT(at(200, 200), LooksLike(Color{50, 0, 128}));
}

TEST_F(PixelTest, NestedClipsKeepOnlyWhatTheyShareAndEndWithTheirNode) {
    // This clip ends at x 200 and the one inside it at y 200, so of the picture only the square
    // from 100 to 200 is left. Each blue sample lies beyond just one of the two clips.
    Node& outer = scene.add<Node>().setSize({200, 1000}).setClipping(true);
    place(outer.add<Node>().setSize({1000, 200}).setClipping(true).add<Sprite>("red.png"));
    // Added after the clipped nodes and far outside them: it would vanish if a clip outlasted its
    // node.
    scene.add<Sprite>("red.png").setPosition({800, 800});
    EXPECT_THAT(at(190, 190), LooksLike(kRed));
    EXPECT_THAT(at(210, 190), LooksLike(kBlue));
    EXPECT_THAT(at(190, 210), LooksLike(kBlue));
    EXPECT_THAT(at(800, 800), LooksLike(kRed));
}

TEST_F(PixelTest, TheErasingBlendCutsAHoleInARenderTextureButNotInTheScene) {
    auto& night = scene.add<RenderTexture>(0.25);
    night.setClearColor(kBlack.faded(0.9));
    // The blend adds nothing of the picture and keeps what is there times 1 - alpha. Where the
    // picture is opaque the night is wiped out and the scene shows through.
    place(night.add<Sprite>("red.png")).setBlend({BlendFactor::zero, BlendFactor::oneMinusSourceAlpha});
    EXPECT_THAT(at(200, 200), LooksLike(kBlue));
    // Away from the hole a tenth of the blue gets through: 255 * 0.1 is about 26.
    EXPECT_THAT(at(200, 1720), LooksLike(Color{0, 0, 26}));
}

TEST_F(PixelTest, BarsFillFromTheLeftAndDialsFromTheTop) {
    place(scene.add<ProgressBar>("red.png")).setPercent(30);
    // 30 percent of a bar from 100 to 300 ends at 160, between the two samples.
    EXPECT_THAT(at(155, 200), LooksLike(kRed));
    EXPECT_THAT(at(165, 200), LooksLike(kBlue));

    auto& dial = scene.add<ProgressDial>("red.png");
    dial.setPercent(75).setPosition({600, 600});
    // Clockwise from the top, 75 percent leaves the upper left quarter empty; anticlockwise, the
    // upper right one.
    EXPECT_THAT(at(550, 550), LooksLike(kRed));
    EXPECT_THAT(at(550, 650), LooksLike(kBlue));
    dial.setAnticlockwise(true);
    EXPECT_THAT(at(550, 650), LooksLike(kRed));
    EXPECT_THAT(at(650, 650), LooksLike(kBlue));
}

TEST_F(PixelTest, NineSliceBordersKeepTheirSizeAndScaledEdgesGetNoDarkFringe) {
    Pixels framed{60, 60, kRed};
    framed.paint(Pixels{20, 20, kWhite}, 20, 20);
    write("framed.png", framed);
    scene.add<Sprite>("framed.png").setSlice({20, 20, 20, 20}).setSize({800, 400}).setAnchor({}).setPosition({0, 1000});
    // The border stays 20 wide. Plain stretching from 60 to 800 would make it about 267 wide, and
    // the sample at x 70 would be red.
    EXPECT_THAT(at(10, 1200), LooksLike(kRed));
    EXPECT_THAT(at(70, 1200), LooksLike(kWhite));
    EXPECT_THAT(at(790, 1200), LooksLike(kRed));

    Pixels spot{4, 4};
    spot.paint(Pixels{2, 2, kBlue}, 1, 1);
    write("spot.png", spot);
    place(scene.add<Sprite>("spot.png")).setScale(50);
    // On the border between the blue spot and the transparent pixels around it. Colour mixed in
    // from those would darken the edge, but blue on blue must stay blue.
    EXPECT_THAT(at(150, 200), LooksLike(kBlue));
}

TEST_F(PixelTest, ACoveringNodeSparesWhatIsUnderItButNotWhatIsOverIt) {
    // Added after the blue panel and before the picture, so it covers the first and not the
    // second. It draws nothing itself, which leaves black where the panel was skipped.
    Node& cover = scene.add<Node>().setCovering(true);
    place(scene.add<Sprite>("red.png"));
    EXPECT_THAT(at(800, 800), LooksLike(kBlack));
    EXPECT_THAT(at(200, 200), LooksLike(kRed));
    cover.setVisible(false);
    EXPECT_THAT(at(800, 800), LooksLike(kBlue));
}

TEST_F(PixelTest, AFrameIsDrawnFromThePageOfItsSheetThatItLiesOn) {
    // Both frames have the same rectangle, so only the page tells them apart. Without a page key
    // the frame comes from "paged.png", with page 1 from "paged-1.png".
    const auto frame = [](const char* name, const char* page) {
        return fmt::format("<key>{}</key><dict><key>rect</key><string>0,0,200,200</string><key>size</key><string>200,"
                           "200</string><key>box</key><string>0,0,200,200</string><key>origin</key><string>0,0</string>"
                           "{}</dict>",
                           name, page);
    };
    write("paged.png", Pixels{200, 200, kGreen});
    write("paged-1.png", Pixels{200, 200, kRed});
    write("paged.plist", "<plist><dict><key>frames</key><dict>" + frame("first.png", "") +
                             frame("second.png", "<key>page</key><string>1</string>") + "</dict></dict></plist>");
    resources.loadSheet("paged");
    scene.add<Sprite>("#second.png").setAnchor({0, 0}).setPosition({100, 100});
    scene.add<Sprite>("#first.png").setAnchor({0, 0}).setPosition({500, 100});
    EXPECT_THAT(at(200, 200), LooksLike(kRed));
    EXPECT_THAT(at(600, 200), LooksLike(kGreen));
    EXPECT_THAT(resources.problems(), testing::IsEmpty());
}

TEST_F(PixelTest, AWideWindowShowsTheDesignAreaUnstretchedAndScreenshotsHoldOnlyIt) {
    player.setWindowSize({960, 540});
    place(scene.add<Sprite>("red.png"));
    const Pixels shot = player.screenshot();
    // 540 * 1080 / 1920 is 303.75, rounded to 304; the bars beside the picture are left out.
    ASSERT_EQ(shot.width, 304);
    ASSERT_EQ(shot.height, 540);
    // A square of 200 design units is as wide as it is high.
    const auto shown = [&](double x, double y) {
        const double pixelsPerUnit = shot.height / kScreenSize.height;
        return shot.at(static_cast<int>(x * pixelsPerUnit), static_cast<int>((kScreenSize.height - y) * pixelsPerUnit));
    };
    EXPECT_THAT(shown(110, 110), LooksLike(kRed));
    EXPECT_THAT(shown(290, 290), LooksLike(kRed));
    EXPECT_THAT(shown(310, 200), LooksLike(kBlue));
    EXPECT_THAT(shown(200, 310), LooksLike(kBlue));
    // Close to the upper right corner, pixel (302, 1), to show that the design area reaches the
    // edge of the shot.
    EXPECT_THAT(shown(1075, 1915), LooksLike(kBlue));
}

} // namespace
} // namespace tolvane
