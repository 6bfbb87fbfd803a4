/*
 * Walks a party over the map in a simulated session and checks the clock, the HUD, the camera, the
 * save and the screen that follows. A test states its start as changes to the save, and the
 * fixture turns names and step counts into places to tap. A step costs 5 minutes outdoors and 1
 * indoors, so expected times are computed from the number of steps. After a change of map or
 * screen the loading has to be passed before anything is read, and a restart shows what had
 * reached the save.
 */
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Progress.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/Button.h"
#include "screens/campsite/GameCampsite.h"
#include "screens/combat/MainScene.h"
#include "screens/common/ReliveLayer.h"
#include "screens/map/MapInfo.h"
#include "screens/map/MapObject.h"
#include "support/Explorer.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

// Used where a test needs open ground, since the default start is indoors.
const auto outsideTheFirstRoom = arrivingAt("map_2.tmx", 1001);

/// A session on the map, past the guide.
struct OnTheMap : Session, Explorer {
    template <class... Changes>
    explicit OnTheMap(const Changes&... changes)
        : Session(saveWith(pastTheGuide, changes...)), Explorer(static_cast<Session&>(*this)) {}

    [[nodiscard]] int minutes() { return game().clock().getTime(); }
    [[nodiscard]] std::string mapName() { return game().mapEvents().curMapName(); }
    // The outline has one polygon for each tile of the path, including the one the party stands
    // on.
    [[nodiscard]] std::size_t outlined() const { return find<DrawNode>("pathOutline").polygonCount(); }

    /// A tile that is this many steps away, and not hidden by an object.
    [[nodiscard]] TileCoord tileAt(std::size_t steps) const {
        const WalkMap& ground = map().walkMap();
        const auto objects = all<MapObject>();
        // Staggered indices start at 1 and include the count itself. The first tile that fits is
        // returned, so the same map and party position give the same tile.
        for (int index = 1; index <= ground.grid().tileCount(); ++index) {
            const TileCoord tile = ground.grid().StaggeredIndexTiledMapCoord(index);
            const auto hides = [&](MapObject* object) {
                return object->btn().reaches(map().screenPointOf(tile) - Vec2{0, 40});
            };
            // A path contains its starting tile, so four steps make a path of five tiles. An
            // unreachable tile has no path of that length and is passed over.
            if (ground.pathTo(map().partyTile(), tile).size() == steps + 1 &&
                std::none_of(objects.begin(), objects.end(), hides)) {
                return tile;
            }
        }
        // Throwing ends the test at once, where a made-up tile would let it go on from a wrong
        // place.
        throw std::runtime_error{"no such tile"};
    }
};

TEST(GameMapScene, AWalkIsOutlinedAskedForAndPaidForByTheStep) {
    OnTheMap game{outsideTheFirstRoom};
    const TileCoord goal = game.tileAt(4);
    const int start = game.minutes();

    game.pointAt(goal);
    EXPECT_EQ(game.outlined(), 5);
    // The tap lands on a dock button while the question is open. It withdraws the question and the
    // outline and goes no further, so no screen opens.
    game.tapAt(game.find("system").screenRect().centre());
    EXPECT_FALSE(game.shows("okBtn") || game.shows("closeBtn"));
    EXPECT_EQ(game.outlined(), 0);
    EXPECT_EQ(game.minutes(), start);

    game.pointAt(goal);
    game.tap("okBtn").wait(0.6);
    // Tiles are removed from the outline as they are reached: after 0.6 seconds 3 of the 5 are
    // left, and the dock is blocked as long as the party walks.
    EXPECT_EQ(game.outlined(), 3);
    EXPECT_FALSE(game.canTap("system"));
    game.confirm();
    // Four steps outdoors at 5 minutes each are 20 minutes, with one sound for each step.
    EXPECT_EQ(game.minutes(), start + 4 * 5);
    EXPECT_THAT(game.takeSounds(), ElementsAre("move", "move", "move", "move"));
    EXPECT_TRUE(game.canTap("system"));

    game.restart();
    EXPECT_EQ(game.mapName(), "map_2.tmx");
    // Nothing here saves explicitly, so the walk itself must have stored the party's new tile.
    EXPECT_EQ(game.map().partyTile(), goal);
}

TEST(GameMapScene, AStepIndoorsTakesAMinuteAndNoRainFallsThere) {
    OnTheMap game{inTheRain};
    const int start = game.minutes();
    game.walkTo(game.tileAt(3));
    EXPECT_EQ(game.minutes(), start + 3);
    // It is raining in the game already; the effect is just not shown indoors, as the exit to the
    // open map proves.
    EXPECT_FALSE(game.shows("particle1"));

    game.use("exit_map_2.tmx");
    game.passLoading();
    EXPECT_TRUE(game.shows("particle1"));
    // The map checks the weather while it runs, so a change made behind its back shows within a
    // second. The same function that prepares a save also works on a running game.
    game.data().rainDew = 0;
    game.data().isRainning = false;
    EXPECT_FALSE(game.wait(1).shows("particle1"));
    inTheRain(game.game());
    EXPECT_TRUE(game.wait(1).shows("particle1") && game.shows("particle2"));
}

TEST(GameMapScene, TheDialTellsTheDayTheHourTheSeasonAndTheWarmthOfTheCalendarDay) {
    struct Case {
        int day, hour;
        const char* season;
        const char* warmth;
        double pointer, daylight, sunrise;
    };
    // Each calendar row holds 60 days; the 120th day is the last of the second round.
    for (const auto& [day, hour, season, warmth, pointer, daylight, sunrise] :
         {Case{62, 6, "m_cun.png", "15度", 90, 640 / 14.4, 107.5},
          Case{30, 18, "xia.png", "27度", 270, 854 / 14.4, 80.75}, Case{45, 12, "qiu.png", "8度", 180, 644 / 14.4, 107},
          Case{120, 0, "m_dong.png", "13度", 0, 580 / 14.4, 115}}) {
        SCOPED_TRACE(day);
        OnTheMap game{atTime(day, hour)};
        EXPECT_EQ(game.text("gameDay"), "第" + std::to_string(day) + "天");
        EXPECT_EQ(game.find<Sprite>("m_cun").frameName(), season);
        EXPECT_EQ(game.text("temperature"), warmth);
        EXPECT_DOUBLE_EQ(game.find("zhizheng").rotation(), pointer);
        EXPECT_NEAR(game.find<Progress>("daylight").percent(), daylight, 1e-9);
        EXPECT_DOUBLE_EQ(game.find("daylight").rotation(), sunrise);
        // The banner names day 7 even on day 120, so it does not follow the current day by itself.
        EXPECT_EQ(game.text("tade/text"), "尸潮将在第7天来临");
    }
}

TEST(GameMapScene, TheCameraStaysWhereItIsDraggedUntilAWalkIsConfirmed) {
    OnTheMap game{arrivingAt("map_2.tmx", 1002)};
    // Distance in screen units between the party's marker and the middle of the screen.
    const auto offCentre = [&] { return (game.find("player").toScreen({}) - kScreenCentre).length(); };
    const TileCoord goal = game.tileAt(2);
    EXPECT_LT(offCentre(), 1);

    game.lookAt({0, 0});
    game.wait(1);
    // After a second the corner tile is still at the top left of the screen, so the camera has not
    // drifted back to the party.
    EXPECT_EQ(game.map().screenPointOf({0, 0}), (Vec2{0, kScreenSize.height}));

    game.walkTo(goal);
    game.wait(1);
    // The camera comes back for the walk but may stop a little short of the centre, hence the
    // wider limit than at the start.
    EXPECT_LE(offCentre(), 30);
}

TEST(GameMapScene, AnObjectsConfirmButtonStaysOnTheScreen) {
    OnTheMap game{outsideTheFirstRoom};
    MapObject& door = game.nearest("exit_map_1002.tmx");
    Node& tiledMap = *door.parent();
    game.lookAt(game.map().partyTile());
    // Shifts the whole map so that the door lies at the given x and a height of 900, taps it, and
    // returns the place of the button. The last tap, in the middle of the screen, withdraws the
    // question so that the next call starts afresh.
    const auto confirmButtonAt = [&](double x) {
        tiledMap.setPosition(tiledMap.position() + Vec2{x, 900} - door.toScreen({}));
        game.tap(door.btn());
        const Rect button = game.find("okBtn").screenRect();
        game.tapAt(kScreenCentre);
        return button;
    };
    // Centred on the door, the button would stick out, so it is pushed in until it just touches
    // the edge.
    EXPECT_EQ(confirmButtonAt(1070).right(), kScreenSize.width);
    EXPECT_EQ(confirmButtonAt(10).x, 0);
}

/// Widens `cover` to all that a widget of the HUD shows.
TEST(GameMapScene, EveryConfirmButtonStandsWholeOnTheScreenClearOfTheHud) {
    // Where the tile or the middle of the marker is brought before it is tapped.
    const std::array<std::pair<const char*, Vec2>, 4> places{{{"at the right edge", {1070, 900}},
                                                              {"at the left edge", {10, 900}},
                                                              {"under the task button", {985, 1540}},
                                                              {"under the tide banner", {700, 1690}}}};
    // These widgets must be on the map and draw something, because the area of each is read
    // without a check.
    const std::array hud{"timeCtr", "tade", "taskBtn", "PlayerPanel1", "PlayerPanel2", "PlayerPanel3", "dock"};

    for (const bool isWalk : {false, true}) {
        for (const auto& [where, point] : places) {
            SCOPED_TRACE(std::string{isWalk ? "a walk " : "a task giver "} + where);
            OnTheMap game{outsideTheFirstRoom, atTime(2, 10)};
            MapObject& giver = game.nearest("giver_101");
            const TileCoord tile = game.tileAt(3);
            // The camera is set first, and the positions are measured afterwards. In the other
            // order the shift would be worked out from places that no longer hold.
            game.lookAt(game.map().partyTile());
            Node& tiledMap = *giver.parent();
            // A walk is asked about at the tile and a task giver at the middle of its marker, so a
            // different point is brought to the target in each case.
            const Vec2 from = isWalk ? game.map().screenPointOf(tile) : giver.btn().screenRect().centre();
            tiledMap.setPosition(tiledMap.position() + point - from);
            isWalk ? game.tapAt(point) : game.tap(giver.btn());

            const Rect button = game.find("okBtn").screenRect();
            EXPECT_TRUE(button.x >= 0 && button.right() <= kScreenSize.width && button.y >= 0 &&
                        button.top() <= kScreenSize.height);
            for (const char* widget : hud) {
                // Sharing an edge is allowed: the two overlap only if the common part has both a
                // width and a height.
                const Rect common = intersection(button, game.find(widget).drawnArea().value());
                EXPECT_FALSE(common.width > 0 && common.height > 0) << widget;
            }
            // Clamping the tapped point to the button gives the button's nearest point. Measuring
            // from there keeps the size of the button out of the distance.
            const Vec2 nearest{std::clamp(point.x, button.x, button.right()),
                               std::clamp(point.y, button.y, button.top())};
            EXPECT_LT((nearest - point).length(), 120) << "it stands away from what it asks about";
            game.tap("okBtn");
            // The shield shows that the tap reached the button and set the party going, rather
            // than hitting a widget in front of it.
            EXPECT_TRUE(game.shows("shieldLayer"));
        }
    }
}

TEST(GameMapScene, TheDockOpensItsScreensOverTheMap) {
    OnTheMap game;
    for (const char* button : {"backpackBtn", "makeBtn", "system"}) {
        // The second tap falls beside the dialog, at the very edge. If it reached the map, a
        // question about a walk would appear.
        game.tap(button).tapAt({2, 900});
        EXPECT_FALSE(game.shows("confirmLayer") || game.canTap("taskBtn")) << button;
        EXPECT_TRUE(game.tap("closeBtn").canTap("taskBtn")) << button;
    }
}

TEST(GameMapScene, ABoxKeepsWhatIsLeftInItAndGoesOnceItIsEmpty) {
    OnTheMap game;
    // Counts the boxes in the save, not in the running game, so the removal must have been written
    // too.
    const auto boxes = [&] { return game.saved().mapEvent.pages.at("map_1001.tmx").treasure.data.size(); };
    const auto search = [&]() -> Session& {
        game.use("box");
        game.wait(2.1);
        return game;
    };
    EXPECT_FALSE(search().canTap("taskBtn"));
    game.tap("leaveBtn");
    const std::size_t before = boxes();
    // Read after the first search, which included the walk to the box. The second starts beside it
    // and must therefore cost no time.
    const int arrival = game.minutes();
    const Vec2 place = game.nearest("box").position();

    search().tap("getAllBtn").tap("leaveBtn");
    EXPECT_EQ(game.minutes(), arrival);
    EXPECT_EQ(boxes(), before - 1);
    // Counted after the box has gone. Leaving and returning builds the map anew from its records,
    // and the count must not rise again.
    const std::size_t objects = game.all<MapObject>().size();

    game.use("exit_map_2.tmx");
    game.passLoading();
    game.use("exit_map_1001.tmx");
    game.passLoading();
    EXPECT_EQ(game.all<MapObject>().size(), objects);
    // The equal count alone would not notice a box that came back in exchange for another object,
    // so its old place must be empty as well.
    for (const MapObject* object : game.all<MapObject>()) {
        EXPECT_GT((object->position() - place).length(), 10);
    }
}

TEST(GameMapScene, ACollectionPointAndTheCampsiteOpenWhenTheyAreReached) {
    OnTheMap game{outsideTheFirstRoom};
    game.use("collect_6");
    EXPECT_FALSE(game.canTap("taskBtn"));
    game.tap("close");
    game.use("campsite");
    EXPECT_TRUE(game.passLoading().shows<GameCampsite>());
}

TEST(GameMapScene, TheTravelDialogCanBeLeftButNotAfterGo) {
    OnTheMap game{arrivingAt("map_2.tmx", 3)};
    const TileCoord roadside = game.map().partyTile();
    game.use("exit_map_3.tmx");
    EXPECT_EQ(game.text("cityName"), "A市城东");
    EXPECT_EQ(game.text("risk"), "危险等级2");
    EXPECT_FALSE(game.canTap("backpackBtn"));
    game.tap("closeBtn");
    // Closing the dialog has to set the map running again, or the party could not move.
    EXPECT_TRUE(game.map().isUpdating());

    game.use("exit_map_3.tmx");
    // The position of the cross is taken beforehand, so the tap after "go" still aims at that spot
    // whatever has become of the button.
    const Vec2 cross = game.find("closeBtn").screenRect().centre();
    EXPECT_TRUE(game.tap("go").tapAt(cross).shows<MapInfo>());
    game.passLoading();
    EXPECT_EQ(game.mapName(), "map_3.tmx");

    game.use("exit_map_2.tmx");
    game.tap("go");
    game.passLoading();
    EXPECT_EQ(game.mapName(), "map_2.tmx");
    // Coming back puts the party on the tile from which it left.
    EXPECT_EQ(game.map().partyTile(), roadside);
}

TEST(GameMapScene, AGroupStartsItsFightAndIsGoneOnceBeaten) {
    OnTheMap game{outsideTheFirstRoom};
    const std::size_t objects = game.all<MapObject>().size();
    const Vec2 place = game.nearest("zombie_101").position();
    game.use("zombie_101");
    game.passLoading();
    EXPECT_TRUE(game.shows<MainScene>());
    EXPECT_EQ(game.game().mapEvents().getFightZombieData()->id, 101);

    // Stands in for a won fight: the group is struck from the records, and the restart builds the
    // map without it.
    game.game().mapEvents().removeFightZombie();
    game.restart();
    EXPECT_EQ(game.all<MapObject>().size(), objects - 1);
    // Another group of the same name remains, so the nearest one must now be found at a different
    // place.
    EXPECT_NE(game.nearest("zombie_101").position(), place);
}

TEST(GameMapScene, AHiddenZoneEndsTheWalkAtItsFifteenthStep) {
    OnTheMap game{outsideTheFirstRoom};
    // Replaces the zones of this map with a single one right under the party. The restart loads
    // from the save, so the change has to be saved first.
    game.game().mapEvents().getZombieData() = {{1, game.find("player").position()}};
    game.game().save();
    game.restart();
    const int start = game.minutes();
    const TileCoord home = game.map().partyTile(), away = game.tileAt(4);
    // Four walks of 4 steps would be 16. The fight starts on the fifteenth, so the last step is
    // never taken and 15 times 5 minutes have passed.
    for (const TileCoord goal : {away, home, away, home}) {
        game.walkTo(goal);
    }
    game.passLoading();
    EXPECT_EQ(game.minutes(), start + 15 * 5);
    EXPECT_EQ(game.game().mapEvents().getFightZombieData()->id, 1);
}

TEST(GameMapScene, ATideAtTheDoorKeepsThePartyFromGoingThrough) {
    OnTheMap game{atTime(7, 10)};
    const StaggeredGrid grid = game.map().walkMap().grid();
    const Path way =
        game.map().walkMap().pathNextTo(game.map().partyTile(), game.nearest("exit_map_2.tmx").TiledMapCoord(grid));
    // The path includes the starting tile, so its steps are one fewer than its size, at one minute
    // each indoors. With 6 tiles the walk starts at 11:56 and its 5 steps end at 12:01; for other
    // lengths the arrival is the same. The tide is then due exactly as the party reaches the door.
    atTime(7, 11, 62 - static_cast<int>(way.size()))(game.game());
    game.use("exit_map_2.tmx");
    game.passLoading();
    EXPECT_TRUE(game.game().mapEvents().getFightZombieData()->isZombieTide);
    // The party stands on the last tile before the exit, and the map to be entered is still the
    // one it is on, so it has not gone through.
    EXPECT_EQ(grid.vornPosToIsometricStaggeredCoord(*game.saved().playerData.pos), way.back());
    EXPECT_EQ(game.data().mapEvent.nextMapName, "map_1001.tmx");
}

// Leaves each fighter one point of health and nothing to eat or drink. The times of the last loss
// go back to zero, so hunger and thirst are long overdue and strike at the next step.
void bringToTheBrink(Game& game) {
    for (RoleData& member : game.party().getFightRoleData()) {
        RoleAttributes& role = member.getAttribute();
        role.hp = 1;
        role.food = role.water = 0;
        role.preFoodDT = role.preWaterDT = 0;
    }
}

TEST(GameMapScene, StarvingOnTheStepThatStartsATideLosesTheTideAndNothingElse) {
    OnTheMap game{outsideTheFirstRoom, atTime(7, 12)};
    bringToTheBrink(game.game());
    game.walkTo(game.tileAt(4));
    // The party is down before the fight opens, yet the fight still starts and is lost without any
    // input. Afterwards the task button can be tapped, so no second defeat covers the map, and the
    // tide counts as having taken place.
    EXPECT_TRUE(game.game().party().isPartyDown());
    EXPECT_TRUE(game.passLoading().shows<MainScene>());
    EXPECT_TRUE(game.passLoading(60).wait(1).canTap("taskBtn"));
    EXPECT_EQ(game.data().zembie_tide_num, 1);
}

TEST(GameMapScene, StarvingOnTheWayEndsTheWalk) {
    OnTheMap game{outsideTheFirstRoom};
    bringToTheBrink(game.game());
    const int start = game.minutes();
    game.walkTo(game.tileAt(4));
    EXPECT_TRUE(game.wait(2).canTap("relive"));
    // The members fall in the same step, and that must open one dialog, not one for each.
    EXPECT_EQ(game.all<ReliveLayer>().size(), 1);
    // Four steps were planned, but just the first is paid for, because the walk ends there.
    EXPECT_EQ(game.minutes(), start + 5);
    EXPECT_EQ(game.find<Progress>("PlayerPanel3/bloodBar").percent(), 0);
}

TEST(GameMapScene, ThePanelsGreyAFallenMemberAndShowAnEmptyNeedAsDangerUntilItIsFilled) {
    OnTheMap game{inPack(5008, 1), [](Game& start) {
                      start.party().getFightRoleDataForIndex(0).getAttribute().food = 0;
                      RoleAttributes& ranger = start.party().getFightRoleDataForIndex(1).getAttribute();
                      ranger.hp = ranger.water = 0;
                      RoleAttributes& student = start.party().getFightRoleDataForIndex(2).getAttribute();
                      student.food = 1;
                      // A full interval has passed already, so this member's last unit of food
                      // goes as soon as the clock moves.
                      student.preFoodDT = start.data().gameTime - student.food_down;
                  }};
    const auto isGrey = [&](const std::string& panel) { return game.find<Sprite>(panel + "/head").isGrey(); };
    const auto isDanger = [&](const std::string& bar) {
        // The warning is a different picture for the trough, which is the parent of the bar.
        return dynamic_cast<const Sprite&>(*game.find(bar).parent()).frameName() == "ui_trough_danger.png";
    };
    EXPECT_TRUE(isGrey("PlayerPanel2"));
    EXPECT_FALSE(isGrey("PlayerPanel1") || isGrey("PlayerPanel3"));
    EXPECT_TRUE(isDanger("PlayerPanel1/footBar") && isDanger("PlayerPanel2/waterBar"));
    // An empty health bar is no such warning; a fallen member is marked by the grey head.
    EXPECT_FALSE(isDanger("PlayerPanel1/waterBar") || isDanger("PlayerPanel3/footBar") ||
                 isDanger("PlayerPanel2/bloodBar"));

    game.tap("backpackBtn").tap("roleBtn1").tap("item5008").tap("Pack-Use").tap("closeBtn");
    EXPECT_FALSE(isDanger("PlayerPanel1/footBar"));
    // The last bite runs out on the way.
    game.walkTo(game.tileAt(4));
    EXPECT_TRUE(isDanger("PlayerPanel3/footBar"));
}

TEST(GameMapScene, NightFallsSlowlyButIsThereAtOnceOnANewMap) {
    OnTheMap game{atTime(1, 17, 30)};
    // The alpha is stored as a byte, so it is scaled to run from 0 to 1.
    const auto darkness = [&] { return game.find<RenderTexture>("night").clearColor().a / 255.0; };
    EXPECT_FALSE(game.shows("night"));
    // One minute past 17:30 begins the nightfall. After 0.9 seconds the darkness is at 0.45, half
    // of its final 0.9.
    game.game().clock().timeStep(1);
    game.wait(0.9);
    EXPECT_NEAR(darkness(), 0.45, 0.02);
    game.restart();
    // The restart builds the map anew, and there the darkness is complete without fading in.
    EXPECT_NEAR(darkness(), 0.9, 0.01);
}

} // namespace
} // namespace tolvane
