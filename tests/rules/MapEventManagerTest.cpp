/*
 * Checks the map pages: travel requests, and the removal of beaten groups and emptied boxes.
 * Groups and boxes are told apart by identity, not by content, so the tests keep the references
 * that the add calls return and compare addresses with Ref. These references must stay valid while
 * more records are added or others removed.
 */
#include "rules/TestGame.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ref;

constexpr int kVisibleGroup = 1024;
constexpr int kHiddenZone = 1;

TEST(MapEvents, ATravelRequestWaitsForTheMapScene) {
    TestGame game;
    MapEventManager& maps = game.mapEvents();
    maps.setNextMapNameAndTargetIdx("map_2.tmx", 7);
    EXPECT_EQ(maps.curMapName(), "map_1001.tmx");
    // The flag marks a fresh request and is true for the first reading only.
    EXPECT_THAT(maps.getMapName(), FieldsAre("map_2.tmx", true));
    EXPECT_THAT(maps.getMapName(), FieldsAre("map_2.tmx", false));
}

TEST(MapEvents, AWinRemovesOnlyTheVisibleGroupThatWasFought) {
    TestGame game;
    MapEventManager& maps = game.mapEvents();
    // No fight has been set and no page opened yet, so this must do nothing.
    maps.removeFightZombie();
    EXPECT_FALSE(maps.mapIsExist("map_2.tmx"));
    const ZombieRecord& twin = maps.addZombie({kVisibleGroup});
    const ZombieRecord& fought = maps.addZombie({kVisibleGroup});
    const ZombieRecord& zone = maps.addZombie({kHiddenZone});

    // A hidden zone stays on the map after a win.
    maps.setFightZombieData(zone);
    maps.removeFightZombie();
    maps.setFightZombieData(twin);
    // This record replaces the twin as the current opponent. It has the same id but is not on the
    // page, so the win removes nothing.
    maps.setFightZombieData(FightRecord{kVisibleGroup});
    maps.removeFightZombie();
    maps.setFightZombieData(fought);
    maps.removeFightZombie();

    EXPECT_THAT(maps.getZombieData(), ElementsAre(Ref(twin), Ref(zone)));
    TestGame next{game.saved()};
    EXPECT_TRUE(next.mapEvents().mapIsExist("map_2.tmx"));
    EXPECT_EQ(next.mapEvents().getZombieData().size(), 2);
}

TEST(MapEvents, ABoxIsRemovedByItsIdentity) {
    TestGame game;
    MapEventManager& maps = game.mapEvents();
    maps.mapIsExist("map_2.tmx");
    const TreasureRecord box{.res = "m_box1.png"};
    const TreasureRecord& first = maps.addTreasure(box);
    const TreasureRecord& second = maps.addTreasure(box);
    const TreasureRecord& third = maps.addTreasure(box);

    // An equal box that is not itself on the page must not take one away.
    maps.removeTreasure(box);
    maps.removeTreasure(second);

    EXPECT_THAT(maps.getTreasuresData(), ElementsAre(Ref(first), Ref(third)));
    EXPECT_EQ(game.saved().mapEvent.pages.at("map_2.tmx").treasure.data.size(), 2);
}

} // namespace
} // namespace tolvane
