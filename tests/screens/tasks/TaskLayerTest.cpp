/*
 * Task dialogues and the task list are played here by tapping the buttons that a player sees.
 * Saves set up through saveWith bring a session to the right place and task, and Explorer walks to
 * the givers and taps through their lines. Where the design tables don't offer the case wanted, a
 * test changes a copy of them and hands it to the Session.
 */
#include "screens/tasks/TaskLayer.h"

#include "engine/ui/Button.h"
#include "rules/Texts.h"
#include "screens/combat/MainScene.h"
#include "screens/map/MapObject.h"
#include "screens/tasks/TaskList.h"
#include "support/Explorer.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

constexpr int kTwoBottles = 10007;
constexpr int kWater = 5037;

const auto outsideTheFirstRoom = arrivingAt("map_2.tmx", 1001);

TEST(TaskLayer, TheGuideSpeaksOnceInTheFirstRoom) {
    Session game;
    EXPECT_EQ(game.text("content"), designTables().GTaskData.at(10001).acceptCG1.front().text);
    // While lines remain, the dialogue covers the backpack button and has no answer to tap yet.
    EXPECT_FALSE(game.canTap("backpackBtn") || game.shows("fightBtn"));
    Explorer{game}.listen();
    EXPECT_EQ(game.text("fightBtn"), "好的");
    EXPECT_FALSE(game.shows("realyBtn"));
    game.tap("fightBtn");
    EXPECT_FALSE(game.restart().shows<TaskLayer>());
}

TEST(TaskLayer, ATaskIsPutOffTakenAndHandedIn) {
    Session game{saveWith(pastTheGuide, outsideTheFirstRoom)};
    Explorer party{game};
    // The giver is looked up at each call, so the frame is the one it has at that moment.
    const auto pin = [&] { return party.nearest("giver_118").btn().frameName(); };
    party.use("giver_118").listen();
    // Putting the task off leaves the giver's frame as it is; accepting it further down changes
    // the frame.
    game.tap("realyBtn");
    EXPECT_EQ(pin(), "task_renwup2.png");

    party.use("giver_118").listen();
    EXPECT_EQ(game.text("fightBtn"), "接受");
    game.tap("fightBtn");
    EXPECT_EQ(pin(), "task_renwup1.png");

    // The change is applied to the running game here, not to a save before the start.
    inPack(kWater, 2)(game.game());
    party.use("giver_118").listen();
    game.tap("fightBtn");
    // The reward is read from the save, so it must have been written by now.
    EXPECT_EQ(game.saved().idlePeople, 1);

    party.use("giver_118").listen();
    EXPECT_EQ(game.text("fightBtn"), "战斗");
    game.tap("fightBtn");
    EXPECT_TRUE(game.passLoading().shows<MainScene>());
    EXPECT_EQ(game.game().mapEvents().getFightZombieData()->id, 801);
}

TEST(TaskLayer, PeopleFollowThreeRewardsAndAreTurnedAwayFromAFullResidence) {
    Tables tables = designTables();
    TaskRow row = tables.GTaskData.at(kTwoBottles);
    row.reward = {{1003, 5}, {10003, 1}, {kWater, 12}};
    tables.GTaskData.put(row);
    // With 99 people idle, the residence has no room for those that the task brings. The three
    // goods fill the icons up to eIcon3, which puts the people in eIcon4.
    Session game{saveWith(pastTheGuide, atTask(kTwoBottles, TASK_STATE::accepted), inPack(kWater, 2), idlePeople(99)),
                 tables};
    game.tap("taskBtn").tap("task_10007");
    Explorer{game}.listen();
    EXPECT_EQ(game.find<Sprite>("eIcon2").frameName(), tables.goods(10003).res);
    EXPECT_EQ(game.text("eIcon3/text"), "12");
    EXPECT_EQ(game.find<Sprite>("eIcon4").frameName(), "task_people.png");
    game.tap("fightBtn");
    EXPECT_EQ(game.prompt(), TEXTS::population_is_full);
}

TEST(TaskList, HasRoomForEveryChainAndClosesWhenADialogueOpens) {
    Tables tables = designTables();
    // The loop reads the design tables and writes to the copy, so put doesn't disturb it.
    for (TaskRow row : designTables().GTaskData) {
        // Each task with someone to report to can be had from day 1, which gives the list as many
        // chains as possible.
        row.contact = row.reachnpc ? TaskContact::fromDay : row.contact;
        row.contactnum = row.reachnpc ? 1 : row.contactnum;
        tables.GTaskData.put(row);
    }
    Session game{saveWith(pastTheGuide), tables};
    EXPECT_TRUE(game.tap("taskBtn").shows("noTasks"));
    EXPECT_FALSE(game.tapAt(kScreenCentre).shows<TaskList>());

    auto chains = game.game().tasks().getDoingTaskList();
    // This drops pointers from the local list only. Those that stay point to the game's own
    // progress, so setting curState below changes the running game.
    std::erase_if(chains, [&](const TaskProgress* chain) { return !tables.GTaskData.at(chain->curTaskId).reachnpc; });
    // With fewer chains the test would say little about the room in the list, so it stops here.
    ASSERT_GT(chains.size(), 6);
    for (TaskProgress* chain : chains) {
        chain->curState = TASK_STATE::accepted;
    }
    game.tap("taskBtn");
    for (const TaskProgress* chain : chains) {
        EXPECT_TRUE(game.canTap("task_" + std::to_string(chain->curTaskId)));
    }
    game.tap("task_10007");
    EXPECT_TRUE(game.shows<TaskLayer>() && !game.shows<TaskList>() && !game.shows("noTasks"));
}

TEST(TaskLayer, EveryLineOfEveryScriptFitsItsNote) {
    Session game;
    auto& note = game.find<Label>("content");
    for (const TaskRow& task : designTables().GTaskData) {
        for (const auto* script : {&task.acceptCG1, &task.ingCG, &task.reachCG1}) {
            for (const DialogueLine& line : *script) {
                // setText returns the label, so the height measured is that of the new line. No
                // frame runs in between, and the dialogue stays open throughout.
                EXPECT_LE(note.setText(line.text).textSize().height, note.size().height) << line.text;
            }
        }
    }
}

} // namespace
} // namespace tolvane
