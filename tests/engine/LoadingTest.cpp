/*
 * Writes small resource files into a folder and loads them through the engine, to pin down what
 * good files give and how bad ones are reported. A bad file must end up in `resources.problems()`
 * under its name, while the scene goes on stepping and drawing without an escaped error. The tests
 * on maps, skeletons and layouts read positions and texts back from what was loaded. Line breaking
 * and the mixer need no such folder and stand as plain tests at the end.
 */
#include "engine/ResourceFolder.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Skeleton.h"
#include "engine/graphics/TileMap.h"
#include "engine/platform/MixerAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <gmock/gmock.h>

#include <thread>

namespace tolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using LoadingTest = ResourceFolder;

// The map is one tile wide, so its layer needs one number per row: "0,7" is complete for 2 rows,
// while "0,0" is too short for 4.
std::string mapOf(int rows, const std::string& content) {
    return R"(<map orientation="staggered" width="1" height=")" + std::to_string(rows) +
           R"(" tilewidth="128" tileheight="64">)" + content + "</map>";
}

TEST_F(LoadingTest, AMissingOrMalformedFileIsNamedAndTheGameGoesOn) {
    const auto picture = [&](const std::string& file) { scene.add<Sprite>(file); };
    const auto layout = [&](const std::string& file) { scene.add<Layout>(file); };
    const auto map = [&](const std::string& file) { scene.add<TileMap>(file); };
    const auto particles = [&](const std::string& file) { scene.add<Particles>(file); };
    // Sheets and skeletons are asked for without their ending, "sheet" for "sheet.plist", but the
    // cases keep the full name because the report must contain it.
    const auto sheet = [&](const std::string& file) { resources.loadSheet(file.substr(0, file.find('.'))); };
    const auto skeleton = [&](const std::string& file) {
        // Also starts an animation, so that a skeleton that failed to load is put to use and not
        // just created.
        scene.add<Skeleton>(resources.skeleton(file.substr(0, file.find('.')))).setAnimation("walk", true);
    };
    // Each case breaks a different rule. "cut.png" ends after its size fields: 8 bytes of
    // signature, 4 of length, 4 of type and 8 of width and height make 24, a count that must be
    // given because the text contains zero bytes. "huge.tmx" claims two billion rows, and the bone
    // in "loop.json" is its own parent, so following parents would never end.
    const struct {
        std::string file;
        std::optional<std::string> content;
        std::function<void(const std::string&)> load;
    } cases[]{
        {"absent.png", std::nullopt, picture},
        {"text.png", "not a picture", picture},
        {"cut.png", std::string{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24}, picture},
        {"absent.csb", std::nullopt, layout},
        {"open.csb", "<layout><node>", layout},
        {"widget.csb", "<layout><gizmo/></layout>", layout},
        {"number.csb", R"(<layout><node pos="left"/></layout>)", layout},
        {"colour.csb", R"(<layout><panel fill="red"/></layout>)", layout},
        {"empty.tmx", "", map},
        {"short.tmx", mapOf(4, "<layer><data>0,0</data></layer>"), map},
        {"tile.tmx", mapOf(2, "<layer><data>0,7</data></layer>"), map},
        {"huge.tmx", mapOf(2'000'000'000, ""), map},
        {"drizzle.plist", "<plist><dict/></plist>", particles},
        {"sheet.plist", "<plist><dict><key>frames</key><dict><key>a.png</key><dict/></dict></dict></plist>", sheet},
        {"broken.json", "{", skeleton},
        {"loop.json", R"({"bones": {"a": {"parent": "a"}}, "slots": [], "animations": {}})", skeleton},
    };
    player.expectTrouble();
    for (const auto& [file, content, load] : cases) {
        if (content) {
            write(file, *content);
        }
        load(file);
        // A frame is stepped and drawn after each load, since a bad resource may do harm only when
        // it is used.
        player.step().draw();
        EXPECT_THAT(resources.problems(), Contains(HasSubstr(file)));
    }
    // The failures were reported as problems; none escaped as an exception.
    EXPECT_THAT(player.stage().errors(), ElementsAre());
}

TEST_F(LoadingTest, ATileObjectIsReportedSoThatItsRowComesBack) {
    // As Tiled writes a tile-sized tile object on the tile (3, 6).
    write("objects.tmx", mapOf(20, R"(<objectgroup name="doors">
        <object name="map_2" type="7" gid="1" x="384" y="256" width="128" height="64">
          <properties><property name="direction" value="3"/></properties>
        </object></objectgroup>)"));
    const auto map = TileMapData::load(resources, "objects.tmx");
    const auto door = map.objects("doors").at(0);
    EXPECT_EQ(door.position.x / 128, 3);
    // Rows are 32 apart and count downwards, while y counts upwards. With 20 rows the formula
    // starts from 18 * 64 = 1152, so a door at y 960 gives 192 / 32 = 6.
    EXPECT_EQ(((20 - 2) * 64 - door.position.y) / 32, 6);
    EXPECT_EQ(door.type, "7");
    EXPECT_EQ(door.properties.at("direction"), "3");
    EXPECT_THAT(map.objects("absent"), testing::IsEmpty());
}

TEST_F(LoadingTest, ASkeletonPosesThroughItsBonesAndPlaysItsQueueAtItsOwnPace) {
    write("arm.atlas", R"(<plist><dict><key>frames</key><dict><key>arm.png</key><dict>
        <key>rect</key><string>0,0,1,1</string><key>size</key><string>10,100</string>
        <key>box</key><string>0,0,10,100</string><key>origin</key><string>5,0</string></dict></dict></dict></plist>)");
    // "arm" stands before its parent "root", so the order in the file must not matter.
    write("arm.json", R"({"bones": {"arm": {"parent": "root", "y": 50}, "root": {}},
        "slots": [{"bone": "arm", "picture": "arm"}],
        "animations": {"swing": {"duration": 1, "bones": {"root": {"rotate": [[0, 0, "linear"], [1, 180]]}}},
                       "rest": {"duration": 1}}})");
    auto& skeleton = scene.add<Skeleton>(resources.skeleton("arm"));
    // The picture is 10 by 100 with its origin at (5, 0), and the bone sits at y 50: it spans -5
    // to 5 across and 50 to 150 upwards.
    EXPECT_EQ(skeleton.boundingBox(), (Rect{-5, 50, 10, 100}));

    // Played once, not looped, so that the queued "rest" gets its turn.
    skeleton.setAnimation("swing", false);
    skeleton.addAnimation("rest", true);
    skeleton.setTimeScale(0.5);
    player.wait(1);
    // One second at half speed is 0.5 s of the swing, a quarter turn of the root. The arm's far
    // end, 150 above the root, now lies 150 to its right.
    EXPECT_NEAR(skeleton.boundingBox().right(), 150, 1e-6);
    player.wait(1.1);
    // After 2.1 s the skeleton has played 1.05 s, just past the swing's duration of 1.
    EXPECT_EQ(skeleton.animationName(), "rest");
}

TEST_F(LoadingTest, ACloneIsAFreshVisibleCopyOfItsTemplate) {
    write("list.csb",
          R"(<layout><node name="row" visible="false"><button name="go" size="9,9" text="走"/></node></layout>)");
    auto& layout = scene.add<Layout>("list.csb");
    layout.find<Button>("go").setTitle("changed");
    // The clone comes from the template as loaded, so neither the new title nor the hidden state
    // of the live row carries over.
    const auto row = layout.clone("row");
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->find<Button>("go").title().text(), "走");
    // "go" is a Button; asking for it as another type throws instead of returning a wrong
    // reference.
    EXPECT_THROW(std::ignore = layout.find<Label>("go"), std::exception);
}

TEST(TextLines, BreaksAsChineseIsSet) {
    // At 10 per character a line of 40 holds four. A full stop may not begin a line, so 四 moves
    // down with it; an opening bracket may not end one. A number moves down whole, unless it alone
    // is longer than a line, as "123456" is. An empty line between two breaks is kept.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"一二三四五六", {"一二三四", "五六"}},
        {"一二三四。五", {"一二三", "四。五"}},
        {"一二三（四）", {"一二三", "（四）"}},
        {"一二100三", {"一二", "100三"}},
        {"123456", {"1234", "56"}},
        {"一\n\n二", {"一", "", "二"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : breakLines(text, 40, [](char32_t) { return 10; })) {
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(MixerAudio, StaysSilentWithoutASoundCardAndNamesTheFilesThatFailWithOne) {
    const Files files;
    for (const auto& [driver, failures] : {std::pair{"no such card", 0}, {"dummy", 2}}) {
        // Set before the mixer is built, which is when the driver is to be chosen.
        setenv("SDL_AUDIODRIVER", driver, 1);
        MixerAudio audio{files};
        std::vector<std::string> failed;
        audio.preload({"res/sounds/click.ogg", "absent.ogg"}, [&](const std::string& file) { failed.push_back(file); });
        audio.playMusic("res/sounds/click.ogg");
        // Loading moves on through `update`, so waiting without calling it could go on forever.
        for (; audio.isLoading(); audio.update()) {
            std::this_thread::yield();
        }
        audio.playEffect("absent.ogg");
        audio.playEffect("never preloaded.ogg");
        audio.setPaused(true);
        audio.stopMusic();
        const std::vector<std::string> named{"absent.ogg", "never preloaded.ogg"};
        // With a device, each bad file is named once, although "absent.ogg" is both preloaded and
        // played. Without one, nothing is named at all.
        EXPECT_EQ(failed, std::vector(named.begin(), named.begin() + failures)) << driver;
    }
}

} // namespace
} // namespace tolvane
