/*
 * Plays chore after chore until the tide count leaves zero, and copies the game data before each
 * one so that milestones can compare the two states. A milestone is struck off once its check
 * holds, and a chore that strikes off at least one is followed by a restart that must bring back
 * the same data. Milestones left at the end are failures, and the last fight must be the tide, won
 * on day 7.
 */
#include "playthrough/player/Goods.h"
#include "playthrough/player/SensiblePlayer.h"

#include <gmock/gmock.h>

// The shipped game from its first frame to the first tide, played by touch alone.

namespace tolvane {
namespace {

// Bounds the loop, which would otherwise run on if the tide didn't come.
constexpr int kMostChores = 1000;

/// Something that the saved state shows to have happened during one chore.
struct Milestone {
    const char* name;
    bool (*happened)(const GameData& before, const GameData& after);
};

// The milestones for eating, wearing and healing watch this one member, so the same things done by
// others don't count.
const RoleRecord& ranger(const GameData& data) {
    return data.playerData.roleDatas.at(2);
}

template <class Count>
int overAllMaps(const GameData& data, const Count& count) {
    int sum = 0;
    for (const auto& [name, page] : data.mapEvent.pages) {
        // The counters return different integer types, a container's size or the result of
        // count_if, hence the cast.
        sum += static_cast<int>(count(page));
    }
    return sum;
}

int boxes(const GameData& data) {
    return overAllMaps(data, [](const MapPage& page) { return page.treasure.data.size(); });
}

int groups(const GameData& data) {
    return overAllMaps(data, [](const MapPage& page) { return page.zombie.data.size(); });
}

// Counts points below their full stock: of a stock of 5, one with 3 left counts and one with 5
// doesn't. Gathering again at a point already begun doesn't raise the number, and a point that has
// regrown fully drops out.
int workedPoints(const GameData& data) {
    return overAllMaps(data, [](const MapPage& page) {
        return std::count_if(page.collectEvent.begin(), page.collectEvent.end(), [](const CollectRecord& point) {
            return point.curStock && point.curStock < designTables().GCollectionData.at(point.id).stock;
        });
    });
}

int unitsIn(const StoreRecord& store) {
    int units = 0;
    for (const ItemStack& stack : store.data) {
        units += stack.num;
    }
    return units;
}

// Compares units of all kinds together, so a chore that gains 3 and uses up 3 shows no growth.
bool packGrew(const GameData& before, const GameData& after) {
    return unitsIn(after.backpackData) > unitsIn(before.backpackData);
}

// Counts entries in both queues, not the units they will yield.
std::size_t queued(const GameData& data) {
    return data.kitMakeQueue.queue.size() + data.workHouseQueue.queue.size();
}

// Checks that ignore the state before hold as soon as a condition is reached; the others need the
// change to fall within a single chore. The order here doesn't matter, since the whole list is
// tried after each chore.
const std::vector<Milestone> kMilestones{
    {"a supply box", [](auto& before, auto& after) { return boxes(after) < boxes(before) && packGrew(before, after); }},
    {"the guide, to its end", [](auto&, auto& after) { return after.task.at(1).doingIndex == 2; }},
    {"the campsite", [](auto&, auto& after) { return after.playInScene == PlayScene::GameCampsite; }},
    {"a fight and its loot",
     [](auto& before, auto& after) { return groups(after) < groups(before) && packGrew(before, after); }},
    {"eating",
     [](auto& before, auto& after) { return ranger(after).attributeData.food > ranger(before).attributeData.food; }},
    {"gathering",
     [](auto& before, auto& after) { return workedPoints(after) > workedPoints(before) && packGrew(before, after); }},
    {"wearing",
     [](auto&, auto& after) {
         return ranger(after).wearEquipmentData[WearSlot::helmet].value_or(ItemStack{}).id == goods::kHardHat;
     }},
    {"a rescue",
     [](auto& before, auto& after) {
         // Progress in the task alone isn't enough: the camp must also have gained an idle person
         // in the same chore.
         return after.task.at(2).doingIndex > before.task.at(2).doingIndex && after.idlePeople > before.idlePeople;
     }},
    {"a recipe queued", [](auto& before, auto& after) { return queued(after) > queued(before); }},
    {"its product collected",
     [](auto& before, auto& after) { return queued(after) < queued(before) && packGrew(before, after); }},
    {"an expedition sent", [](auto&, auto& after) { return after.goOutPeople > 0; }},
    {"its goods stored",
     [](auto& before, auto& after) {
         return after.goOutPeople < before.goOutPeople && unitsIn(after.WarehoursData) > unitsIn(before.WarehoursData);
     }},
    {"a healing sleep",
     [](auto& before, auto& after) {
         // Being in the camp both before and after keeps healing elsewhere from passing for sleep.
         return after.gameTime > before.gameTime && ranger(after).attributeData.hp > ranger(before).attributeData.hp &&
                before.playInScene == PlayScene::GameCampsite && after.playInScene == PlayScene::GameCampsite;
     }},
    {"defenders", [](auto&, auto& after) { return after.defenseData.peopleValue > 0; }},
    {"the tide", [](auto&, auto& after) { return after.zembie_tide_num == 1; }}};

/// Quits where a player might: just after opening and closing the backpack, which saves.
void expectRestartLosesNothing(Session& game) {
    // Waited out before the save, so that what still changes in that time is saved too.
    constexpr double kWeatherCatchesUpSeconds = 1;
    game.wait(kWeatherCatchesUpSeconds).tap("backpackBtn").tap("closeBtn");
    // Copied after the save and before the restart, so it holds what the restarted game should
    // load.
    const GameData before = game.data();
    // The restart comes a second later by the wall clock, so data that wrongly followed that clock
    // would show up as a difference.
    ++game.wallSeconds;
    game.restart();
    EXPECT_EQ(toJson(game.data()), toJson(before));
}

TEST(FirstWeek, ASensiblePlayerGetsFromANewGameThroughTheFirstTide) {
    Session game;
    SensiblePlayer player{game};
    std::vector<Milestone> ahead = kMilestones;

    for (int chores = 0; game.data().zembie_tide_num == 0; ++chores) {
        ASSERT_LT(chores, kMostChores) << "the player goes round in circles";
        // Has to be a copy, because the chore changes the data in place and a reference would
        // compare the state with itself.
        const GameData before = game.data();
        const std::string_view chore = player.doNextChore();
        SCOPED_TRACE(testing::Message{} << "day " << game.game().clock().getCurTime().day << ": " << chore);
        // A single fall of the whole party ends the test at once, even if it was revived.
        ASSERT_THAT(player.traveller().revivals(), testing::IsEmpty());
        // One chore may strike off several milestones, but one restart covers them. The player is
        // kept across it, and so are its logs of fights and revivals.
        if (std::erase_if(ahead, [&](const Milestone& next) { return next.happened(before, game.data()); }) > 0) {
            expectRestartLosesNothing(game);
        }
    }

    for (const Milestone& missed : ahead) {
        ADD_FAILURE() << "never happened: " << missed.name;
    }
    // The loop stops after the chore that raised the tide count, so the tide should be the last
    // fight logged.
    const FightReport& tide = player.traveller().fights().back();
    EXPECT_TRUE(tide.against.isZombieTide);
    EXPECT_TRUE(tide.isWon);
    EXPECT_EQ(tide.day, 7);
}

} // namespace
} // namespace tolvane
