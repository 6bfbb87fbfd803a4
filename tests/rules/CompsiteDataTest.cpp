/*
 * Checks how the campsite's head counts, missions and building levels change. Calls on campsite()
 * change the data that game.data() exposes, and clock().timeStep() later turns returned people
 * back into idle ones. Several checks read game.saved() instead, so they cover the stored state as
 * well.
 */
#include "rules/TestGame.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

TEST(CompsiteData, PeopleCountAllTheWayThroughAnExpeditionAndADayOfRecovery) {
    TestGame game{{.idlePeople = 10}};
    game.campsite().usePeople(1);
    game.campsite().dispatchPeople(7);
    game.campsite().dispatchEndPeople(4, false);
    game.clock().timeStep(1);
    game.campsite().dispatchEndPeople(2, true);
    EXPECT_EQ(peopleIn(game.data().injuredPeople), 4);

    // Recovery lasts 1,440 minutes from each return. The four came back a minute before the two,
    // so 1 + 1438 + 1 minutes make 2 + 4 = 6 idle, and one minute more makes 8. One at work and
    // one still out complete the 10.
    for (const auto& [minutes, idle] : {std::pair{1438, 2}, {1, 6}, {1, 8}}) {
        game.clock().timeStep(minutes);
        EXPECT_EQ(game.saved().idlePeople, idle);
        EXPECT_EQ(game.campsite().getAllPeople(), 10);
    }
}

TEST(CompsiteData, PeopleWhomASaveFailsToCountComeBackWithoutSpoilingTheNextSave) {
    TestGame game{{.workPeople = 1, .goOutPeople = 1}};
    // More people return than are recorded, 2 against 1 here and 3 against 1 below, so plain
    // subtraction would store -1 and -2.
    game.campsite().useEndPeople(2);
    game.campsite().dispatchEndPeople(3, true);
    game.save();

    EXPECT_EQ(game.saved().workPeople, 0);
    EXPECT_EQ(game.saved().goOutPeople, 0);
}

TEST(CompsiteData, AMissionIsOfferedWhenTheBuildingsAllowItAndNobodyIsOutOnIt) {
    TestGame game;
    const auto offered = [&] {
        std::vector<int> ids;
        for (const DespatchRow* mission : game.campsite().getSelectDispatchData()) {
            ids.push_back(mission->id);
        }
        return ids;
    };
    game.campsite().storageDispatchDate({.id = 2});
    game.campsite().setLevel(Building::workshop, 2);
    // Mission 3 is not out, so removing it must leave the offer as it is.
    game.campsite().removeDispatchData(3);
    EXPECT_THAT(offered(), ElementsAre(1, 3, 4));
    game.campsite().removeDispatchData(2);
    game.campsite().setLevel(Building::warehouse, 2);
    EXPECT_THAT(offered(), ElementsAre(1, 2, 3, 4, 5));
}

TEST(CompsiteData, ALostTideCostsLevelsAndTheLowestStacksButNoPeople) {
    TestGame game{{.workHouseQueue{.level = 3},
                   .residenceData{.level = 2},
                   .defenseData{.weaponValue = 9, .peopleValue = 4, .level = 2},
                   .workPeople = 6}};
    const int smallCapacity = game.warehouse().getMaxPackGridNum();
    game.campsite().setLevel(Building::warehouse, 2);
    ASSERT_EQ(game.warehouse().addData({10756}, smallCapacity), 0);

    game.campsite().zombieTideFailDeal();

    const GameData& data = game.data();
    EXPECT_THAT(data.defenseData, testing::FieldsAre(0, 0, 1));
    // The 4 defenders become idle and leave the work count, 6 - 4 = 2.
    EXPECT_EQ(data.idlePeople, 4);
    EXPECT_EQ(data.workPeople, 2);
    EXPECT_EQ(data.kitMakeQueue.level, 1);
    EXPECT_EQ(data.workHouseQueue.level, 2);
    EXPECT_EQ(data.residenceData.level, 2);
    EXPECT_EQ(data.WarehoursData.gridNum, smallCapacity);
    EXPECT_EQ(data.WarehoursData.data, std::vector(smallCapacity, ItemStack{10756}));
}

} // namespace
} // namespace tolvane
