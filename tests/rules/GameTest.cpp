/*
 * Checks what happens to a whole game: the starting kit, the random seed, a revival and a reset.
 * Tests compare complete states through stateOf(), which turns the game's data into JSON, so a
 * difference in any stored field shows up. Loading game.saved() into a second TestGame shows
 * whether a save leads back to the same state.
 */
#include "rules/Inbox.h"
#include "rules/TestGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

std::string stateOf(const Game& game) {
    return toJson(game.data());
}

TEST(Game, TheKitIsHandedOutOnce) {
    TestGame game;
    EXPECT_EQ(game.warehouse().getDataNumForId(9011), 50);
    EXPECT_EQ(game.party().getDataNumFromPackAndWareForId(5026), 12);
    EXPECT_EQ(game.pack().getData().at(0).back_use, 1) << "a stack made from its row can be used from the belt";
    EXPECT_EQ(game.member(0).getWearEquipmentData()[WearSlot::pack]->id, 10753);
    EXPECT_EQ(game.pack().getMaxPackGridNum(), 6 + 8 + *game.tables().GEquipmentData.at(10750).back_cap);

    // The first save is written before there is a party.
    EXPECT_EQ(stateOf(TestGame{game.saved()}), stateOf(game));
    game.save();
    EXPECT_EQ(stateOf(TestGame{game.saved()}), stateOf(game));
}

TEST(Game, TheSeedIsTheEndOfTheWallClockReadBackwards) {
    TestGame game;
    // The last seven digits are reversed: 1234567 gives 7654321, and 1230000 gives 0000321, which
    // is 321. Equal first draws stand for equal seeds.
    for (const auto& [seconds, seed] : {std::pair{1'701'234'567, 7654321}, {1'701'230'000, 321}}) {
        game.wallSeconds = seconds;
        game.reseedFromClock();
        EXPECT_EQ(game.random().real(0, 1), Random(seed).real(0, 1));
    }
}

TEST(Game, ARevivalHealsAndFeedsButHalvesTheMood) {
    TestGame game;
    game.party().setFightRoleWaterAndFood(1000, 1000);
    game.revive();

    const GameData saved = game.saved();
    // Role records are keyed from 1, so this is the third member, the one that member(2) returns.
    const RoleAttributes& role = saved.playerData.roleDatas.at(3).attributeData;
    EXPECT_EQ((std::vector{role.hp, role.food, role.water, role.mood}), (std::vector<double>{100, 120, 150, 100}));
    EXPECT_EQ(saved.reLive, 2);
}

TEST(Game, AResetStartsAfreshAndLeavesTheOldScreensSomethingToPointAt) {
    TestGame game{{.reLive = 0, .gameTime = 9000, .idlePeople = 5}};
    RoleData& member = game.member(1);
    RoleAttributes& oldAttributes = member.getAttribute();
    game.mapEvents().mapIsExist("map_2.tmx");
    TreasureRecord& oldBox = game.mapEvents().addTreasure({{ItemStack{1024}}});
    Inbox<UIMessage> oldHud;
    game.uiRegistry().registerEntity(oldHud, receivers::MapUICtr, oldHud.lifeline);
    game.clock().setZombieTideCheck(true);

    game.resetToNewGame();
    // These references were taken before the reset. Using them must neither fail nor reach the new
    // game, whose state is compared below.
    oldAttributes.hp = 0;
    oldBox.data[0].reset();
    game.mapEvents().removeTreasure(oldBox);
    member.updatePropertyByTime();

    const TestGame fresh{{.playInScene = PlayScene::GameCampsite}};
    EXPECT_EQ(stateOf(game), stateOf(fresh));
    EXPECT_EQ(stateOf(TestGame{game.saved()}), stateOf(fresh));
    EXPECT_TRUE(oldHud.telegrams.empty());
    // The tide check was on before the reset and must not carry over. The step is longer than the
    // 9,360 minutes at which ExplorationTest meets its tide.
    EXPECT_FALSE(game.clock().timeStep(20'000));
}

} // namespace
} // namespace tolvane
