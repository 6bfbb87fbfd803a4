/*
 * Plays the backpack screen with taps, holds and drags, and reads the labels, slot pictures and
 * prompts that follow. A test shapes the save first, then opens the screen by its dock button or
 * directly. Where the pack and the belt can show the same item, a path such as "beltView/item5016"
 * says which one is meant. Short waits let a change of survivor or a prompt run its course before
 * the next check.
 */
#include "screens/inventory/Backpack.h"

#include "engine/ui/CheckBox.h"
#include "rules/Printed.h"
#include "screens/inventory/ItemInfoLayer.h"
#include "screens/inventory/ItemMenu.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

// The picture of a slot tells whether it is filled, empty or closed, so comparing frame names
// covers all three states.
std::string frameOf(const Session& game, std::string_view slot) {
    return game.find<Sprite>(slot).frameName();
}

TEST(Backpack, WearingABagAndABeltMakesRoomAndIsSavedOnClosing) {
    Session game{saveWith(pastTheGuide, inPack(10754, 1), inPack(10701, 1), inPack(5016, 7))};
    game.tap("backpackBtn").tap("roleBtn3").wait(0.5);
    // Three of the four used cells are the stacks added above; the fourth comes with the starting
    // save.
    EXPECT_EQ(game.text("packNum"), "4/18");
    EXPECT_FALSE(game.tap("item5016").shows("Pack-Belt"));
    game.tapAt(kScreenCentre);
    // Throws away the sounds made so far, so that the next check sees just the two of equipping.
    std::ignore = game.takeSounds();

    game.tap("item10754").tap("Pack-Equip").tap("item10701").tap("Pack-Equip");
    EXPECT_THAT(game.takeSounds(), ElementsAre("equip", "equip"));
    // Two pieces leave the pack and one that was worn comes back, so 4 used cells become 3, while
    // the bigger bag raises the capacity from 18 to 24.
    EXPECT_EQ(game.text("packNum"), "3/24");
    EXPECT_EQ(frameOf(game, "roleInfoPage3/pack"), "e10754.png");

    // The picker starts at half the stack rounded up, which is 4 of 7. One tap on the add button
    // makes it 5, and 2 stay in the pack.
    game.tap("item5016").tap("Pack-Belt").tap("addBtn").tap("okBtn");
    EXPECT_EQ(game.text("beltView/item5016/text"), "5");
    EXPECT_EQ(game.text("packGrid/item5016/text"), "2");

    game.tap("closeBtn");
    // After the restart the state can come only from the save that closing the screen wrote.
    game.restart().tap("backpackBtn").tap("roleBtn3").wait(0.5);
    // Taking the belt off tips its contents back into the pack, where 5 and 2 join into one stack
    // of 7.
    game.tap("special").tap("Role-Disburden");
    EXPECT_EQ(game.text("packGrid/item5016/text"), "7");
    EXPECT_EQ(frameOf(game, "roleInfoPage3/special"), "teshu.png");
    EXPECT_FALSE(game.shows("beltView/emptyCell"));
}

TEST(Backpack, ButtonsArrowsAndDragsTurnToASurvivor) {
    Session game{saveWith(pastTheGuide)};
    game.open<Backpack>();
    // Waits for the page to settle, then checks that the name, the wit value and the selected
    // button agree with the party's current member. Positions count from 0 and the buttons from 1,
    // hence the added one.
    const auto onShow = [&] {
        const RoleData& member = game.game().party().getCurSelectRole();
        game.wait(0.5);
        EXPECT_EQ(game.text("rolename"), member.getAttribute().name);
        EXPECT_EQ(game.text("witValue"), std::to_string(member.getAttribute().inte));
        EXPECT_TRUE(game.find<CheckBox>("roleBtn" + std::to_string(member.position() + 1)).isSelected());
        return member.position();
    };

    game.tap("propertyBtn").tap("propertyBtn").tap("leftBtn").tap("roleBtn1");
    EXPECT_TRUE(game.find<CheckBox>("propertyBtn").isSelected());
    EXPECT_FALSE(game.shows("packGrid"));
    EXPECT_EQ(onShow(), 0);
    // A drag of 130 units falls back to the same survivor, while the 160 units below turn the
    // page.
    game.drag({600, 1400}, {470, 1400});
    EXPECT_EQ(onShow(), 0);
    game.drag({600, 1400}, {440, 1400});
    EXPECT_EQ(onShow(), 1);
    // From position 1 two taps in quick succession end at 2, so the second moves the page no
    // further.
    game.tap("rightBtn").tap("rightBtn");
    EXPECT_EQ(onShow(), 2);
}

TEST(Backpack, OpensOnTheFirstSurvivorWhoeverWasShownLast) {
    Session game{saveWith(pastTheGuide)};
    game.tap("backpackBtn").tap("roleBtn3").wait(0.5);
    EXPECT_TRUE(game.shows("noBelt"));
    game.tap("closeBtn");
    // Reopening must print nothing. The empty belt cell then shows that the first survivor is on
    // display, because the third one had no belt.
    EXPECT_EQ(printedBy([&] { game.tap("backpackBtn"); }), "");
    EXPECT_TRUE(game.shows("beltView/emptyCell"));
}

TEST(Backpack, ATwoHandedWeaponClosesTheOtherHandUntilItComesOff) {
    Session game{saveWith(pastTheGuide, inPack(10202, 1))};
    game.open<Backpack>();
    game.tap("item10202").tap("Pack-Equip").tap("propertyBtn");
    EXPECT_EQ(frameOf(game, "roleInfoPage1/weapon2"), "common_guanbi.png");
    EXPECT_EQ(game.text("attactValue1"), "+80");
    EXPECT_FALSE(game.tap("weapon2").shows<ItemMenu>());
    // The hold needs the full path to reach the slot on this page, and 0.35 seconds are long
    // enough to bring up the item's pop-up instead of its menu.
    EXPECT_EQ(game.hold(game.find("roleInfoPage1/weapon1"), 0.35).text("itemName"), "猎枪");
    game.tap("itemClose").tap("closeBtn");
    game.open<Backpack>();
    EXPECT_EQ(frameOf(game, "roleInfoPage1/weapon2"), "common_guanbi.png") << "also when the screen opens";

    // The starting pack holds just a stack of 5026, so 10455 is the weapon that gave way when the
    // two-handed one was put on.
    game.tap("item10455").tap("Pack-Equip");
    EXPECT_EQ(frameOf(game, "roleInfoPage1/weapon2"), "common_guanbi.png") << "a one-handed weapon may join it";
    // The other hand held 10455 although it was drawn as closed, so its own picture returns once
    // the two-handed weapon is off.
    game.tap("weapon1").tap("Role-Disburden");
    EXPECT_EQ(frameOf(game, "roleInfoPage1/weapon2"), "e10455.png");
    game.tap("weapon2").tap("Role-Disburden");
    EXPECT_EQ(frameOf(game, "roleInfoPage1/weapon2"), "wuqi2.png");
    EXPECT_EQ(game.tap("propertyBtn").text("attactValue1"), "");
}

TEST(Backpack, RefusalsAreTold) {
    // The free cells are counted when this runs, so it fills exactly what the changes before it
    // have left. Listed before them, it would leave their stacks no room.
    const auto fillUp = [](Game& game) {
        game.party().getCurSelectRole().addBeltData({5016}, 1);
        game.pack().addData({1029}, game.pack().freeGrids());
    };
    Session game{saveWith(pastTheGuide, inPack(10252, 1), inPack(5037, 2), fillUp)};
    game.open<Backpack>();

    EXPECT_EQ(game.tap("pack").tap("Role-Disburden").text("prompt"), "需要清理9个格子才能卸下");
    EXPECT_EQ(game.tap("item5016").tap("Belt-Disburden").text("prompt"), "背包格子不足");
    // One of two bottles is used, so the stack keeps its cell and the empty bottle finds none.
    EXPECT_EQ(game.tap("item5037").tap("Pack-Use").text("prompt"), "背包已满,使用瓶装水得到的空瓶被丢弃");
    // The wait lets the earlier prompt disappear, so that the next text read belongs to the
    // weapon.
    game.tap("roleBtn3").wait(3).tap("item10252").tap("Pack-Equip");
    EXPECT_EQ(game.prompt(), "力量缺少4点");
    // Two requirements fail at once, and their prompts come one after the other, about a second
    // each.
    EXPECT_EQ(game.wait(1.1).text("prompt"), "敏捷缺少点6点");
    EXPECT_FALSE(game.wait(1).shows("prompt"));
}

TEST(Backpack, MenusStayOnTheScreenAndTheBeltsActsAtOnce) {
    Session game{saveWith(pastTheGuide, [](Game& start) { start.party().getCurSelectRole().getAttribute().hp = 1; })};
    game.open<Backpack>();
    // The item sits at the left edge, so the menu is moved in and stops 10 units from the side.
    EXPECT_EQ(game.tap("item5026").find("Pack-Use").screenRect().x, 10);
    game.tap("Pack-Belt").tap("okBtn").tap("beltView/item5026");

    // Pressed and not yet released: using a belt item takes effect on the press. Health started at
    // 1, so the expected value is 1 plus the item's effect.
    game.press(game.find("Belt-Use").screenRect().centre());
    const int healed = 1 + designTables().GItemData.at(5026).treatment_effect.value();
    EXPECT_EQ(game.text("roleInfoPage1/lifeValue"), std::to_string(healed) + "/120");
    // The finger is now lifted where the menu was, and that must not open a menu or a pop-up for
    // whatever lies beneath.
    EXPECT_FALSE(game.release().wait(0.5).shows<ItemMenu>() || game.shows<ItemInfoLayer>());
    EXPECT_FALSE(game.shows("beltView/item5026"));

    // The start gives two of 5026 and the picker sent one of them to the belt. The single one left
    // goes over without a picker, so no okBtn is tapped here.
    game.tap("item5026").tap("Pack-Belt").tap("beltView/item5026").tap("Belt-Discard");
    EXPECT_FALSE(game.shows("item5026"));
}

TEST(Backpack, TidyingPoursNeighboursTogether) {
    // Pushed straight into the data to get a second stack of the same item. Tidying joins the 2
    // from the start and these 3 into one stack of 5.
    Session game{saveWith(pastTheGuide, [](Game& start) { start.pack().getData().push_back({5026, 3}); })};
    game.open<Backpack>();
    EXPECT_EQ(game.tap("reArrangeBtn").text("packNum"), "1/18");
    EXPECT_EQ(game.text("item5026/text"), "5");
}

TEST(Backpack, TheBeltsLabelFollowsItsPage) {
    // A copy is changed and handed to the session, so the shared design tables stay as they are
    // for other tests.
    Tables tables = designTables();
    EquipmentRow belt = tables.GEquipmentData.at(10700);
    belt.belt_cap = 8;
    tables.GEquipmentData.put(belt);
    Session game{saveWith(pastTheGuide), tables};
    game.open<Backpack>();
    EXPECT_EQ(game.text("beltNum"), "1/2");

    // The height is taken from the belt itself, so the drag turns the belt's page and not the
    // survivor's.
    const double y = game.find("beltView").screenRect().centre().y;
    EXPECT_EQ(game.drag({1000, y}, {300, y}).text("beltNum"), "2/2");
    EXPECT_EQ(game.tap("roleBtn2").text("beltNum"), "1/2");
}

} // namespace
} // namespace tolvane
