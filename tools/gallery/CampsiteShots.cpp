/*
 * Photographs the campsite twice, once as a new camp and once as a busy one with missions out and
 * people hurt. Each function plays a single session straight through, and each tap starts from the
 * layers the last one left open, so a shot that is added or removed must leave the same layers
 * behind.
 */
#include "Gallery.h"
#include "support/CampSaves.h"

namespace tolvane {
namespace {

void newCampsite(Gallery& gallery) {
    Session game{saveWith(atCampsite)};
    gallery.shoot(game.wait(0.5), "scene");
    gallery.shoot(game.tap("carport"), "carport");
    gallery.shoot(game.tap("closeBtn").tap("outBtn"), "gate");
    gallery.shoot(game.tap("closeBtn").tap("defense"), "defence");
    gallery.shoot(game.tap("upgrade"), "upgrade-defence");
    // Two layers are open by now, the upgrade on top of the defence, so two closes are needed to
    // get back to the camp.
    gallery.shoot(game.tap("closeBtn").tap("closeBtn").tap("dispatch"), "expeditions");
    gallery.shoot(game.tap("dispatch"), "departure");
    gallery.shoot(game.tap("closeBtn").tap("closeBtn").tap("housing"), "residence");
    gallery.shoot(game.tap("upgrade"), "upgrade-residence");
    game.tap("closeBtn");
    // Asleep is shot 1 second after the tap and rested at 2.5, the same 2.5 that busyCampsite
    // waits in one go.
    gallery.shoot(game.tap("sleepBtn").wait(1), "asleep");
    gallery.shoot(game.wait(1.5), "rested");
}

void hardTimes(Game& game) {
    GameData& data = game.data();
    data.isRainning = true;
    data.zembie_tide_num = 3;
    data.workPeople = 31;
    data.defenseData.peopleValue = 28;
    data.defenseData.weaponValue = 165;
    // The recovery times count from the game time at the moment this runs, so both groups are
    // still laid up when it ends.
    data.tiredPeople = {{.recoverTime = data.gameTime + 900, .num = 6}};
    data.injuredPeople = {{.recoverTime = data.gameTime + 900, .num = 3}};
    for (RoleData& member : game.party().getFightRoleData()) {
        member.getAttribute().hp -= 60;
        member.getAttribute().mood -= 100;
    }
}

void busyCampsite(Gallery& gallery) {
    Session game{saveWith(atCampsite, atTime(24, 21), buildingsAt(4), idlePeople(26), inKitchen(480, 355), hardTimes,
                          onMission(9, {12, 0, 120, 120}, 4000), onMission(1, {6, 0, 10, 10}),
                          onMission(8, {25, 0, 40, 40}), onMission(5, {6, 0, 24, 24}, 307),
                          onMission(2, {3, 0, 6, 6}, 45))};
    gallery.shoot(game.wait(2), "scene");
    gallery.shoot(game.tap("defense"), "defence");
    gallery.shoot(game.tap("closeBtn").tap("dispatch"), "expeditions");
    // Missions are settled one at a time: the first is the failure, and its ok has to be tapped
    // before the second, the success, can be opened.
    gallery.shoot(game.tap("settlement"), "failure");
    gallery.shoot(game.tap("ok").tap("settlement"), "success");
    gallery.shoot(game.tap("ok").tap("dispatch").tap("rightBtn").wait(1).tap("mission8"), "departure");
    game.tap("closeBtn").tap("closeBtn").tap("housing");
    // Eleven taps, for the hours 1 to 11.
    for (int hour = 1; hour < 12; ++hour) {
        game.tap("addBtn");
    }
    gallery.shoot(game, "residence");
    gallery.shoot(game.tap("sleepBtn").wait(2.5), "rested");
}

} // namespace

void campsiteShots(Gallery& gallery) {
    gallery.series("campsite-new", [&] { newCampsite(gallery); });
    gallery.series("campsite-busy", [&] { busyCampsite(gallery); });
}

} // namespace tolvane
