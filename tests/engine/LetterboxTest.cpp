#include "engine/platform/Letterbox.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(LetterboxTest, TheDesignAreaFillsTheLargestRectangleOfItsProportionsCentredInWholeUnits) {
    const struct {
        Size output;
        Letterbox picture;
    } cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        // The first window on a small desktop, and the gallery at a width that 16/9 doesn't divide.
        {{1000, 1777}, {0, 0, 1000, 1777}},
        {{1200, 700}, {403, 0, 394, 700}},
        {{1201, 700}, {403, 0, 394, 700}},
        {{400, 1000}, {0, 144, 400, 711}},
        {{401, 1000}, {0, 143, 401, 713}},
        {{541, 960}, {0, 0, 540, 960}},
        // A minimised window.
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& [output, picture] : cases) {
        const Letterbox fitted = Letterbox::fitting(output);
        EXPECT_EQ(fitted, picture) << output.width << " × " << output.height << " gives " << fitted.left << ' '
                                   << fitted.top << ' ' << fitted.width << ' ' << fitted.height;
    }
}

TEST(LetterboxTest, ATouchIsTakenBackThroughThePictureAndABarIsNotPartOfIt) {
    const Letterbox wide = Letterbox::fitting({1200, 700});
    EXPECT_EQ(wide.toDesign({600, 350}), kScreenCentre);
    EXPECT_EQ(wide.toDesign({403, 0}), (Vec2{0, kScreenSize.height}));
    for (const Vec2 design : {Vec2{0, 0}, Vec2{135, 1700}, Vec2{1080, 1920}}) {
        const Vec2 back = wide.toDesign(wide.toOutput(design));
        EXPECT_NEAR(back.x, design.x, 1e-9);
        EXPECT_NEAR(back.y, design.y, 1e-9);
    }

    EXPECT_TRUE(wide.shows({403, 0}));
    EXPECT_TRUE(wide.shows({796, 699}));
    EXPECT_FALSE(wide.shows({402, 350}));
    EXPECT_FALSE(wide.shows({797, 350}));
    EXPECT_FALSE(Letterbox::fitting({400, 1000}).shows({200, 143}));
    EXPECT_FALSE(Letterbox::fitting({400, 1000}).shows({200, 855}));

    // A touch that strays onto a bar goes on along the nearest edge.
    EXPECT_EQ(wide.toDesign({100, 350}), (Vec2{0, 960}));
    EXPECT_EQ(wide.toDesign({1300, -40}), (Vec2{1080, 1920}));
    EXPECT_EQ(Letterbox::fitting({400, 1000}).toDesign({200, 990}), (Vec2{540, 0}));

    // On a dense display the mouse counts points and the renderer pixels; both show the same design point.
    const Vec2 inPoints = Letterbox::fitting({600, 350}).toDesign({250, 100});
    const Vec2 inPixels = wide.toDesign({500, 200});
    EXPECT_NEAR(inPoints.x, inPixels.x, kScreenSize.height / 350);
    EXPECT_NEAR(inPoints.y, inPixels.y, kScreenSize.height / 350);
}

TEST(LetterboxTest, APressOnABarIsNoTouchAndATouchFromThePictureEndsWhereverItIsLetGo) {
    using Kind = WindowEvent::Kind;
    const Letterbox wide = Letterbox::fitting({1200, 700});
    const Vec2 onABar{100, 350}, inThePicture{600, 350};
    const struct {
        Kind kind;
        Vec2 point;
        std::optional<Vec2> seen;
    } steps[] = {
        // Pressed on a bar: neither that press nor its drags and release reach the game.
        {Kind::pressed, onABar, std::nullopt},
        {Kind::dragged, inThePicture, std::nullopt},
        {Kind::released, inThePicture, std::nullopt},
        // Pressed in the picture: it strays onto the bar along the edge and ends there.
        {Kind::pressed, inThePicture, kScreenCentre},
        {Kind::dragged, onABar, Vec2{0, 960}},
        {Kind::released, onABar, Vec2{0, 960}},
        // Once let go, the mouse moves as it likes.
        {Kind::dragged, inThePicture, std::nullopt},
        // A touch that is still held when the window is minimised ends in the middle.
        {Kind::pressed, inThePicture, kScreenCentre},
    };
    PictureTouch touch;
    for (const auto& [kind, point, seen] : steps) {
        const std::optional<WindowEvent> event = touch.follow(kind, point, wide);
        ASSERT_EQ(event.has_value(), seen.has_value()) << static_cast<int>(kind) << " at " << point.x;
        if (event) {
            EXPECT_EQ(event->kind, kind);
            EXPECT_EQ(event->position, *seen);
        }
    }
    const std::optional<WindowEvent> end = touch.follow(Kind::released, {0, 0}, Letterbox::fitting({0, 0}));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->position, kScreenCentre);
}

} // namespace
} // namespace tolvane
