/*
 * Makes two ready saves as JSON text. Each hands `saveWith` a list of changes, which are applied
 * in order to a new game: first past the guide, then the clock and the idle people, and last a
 * lambda that fills in buildings, gear and stores through the helpers here. The item numbers have
 * to exist in the design tables.
 */
#include "support/Saves.h"

#include "support/Session.h"

namespace tolvane {
namespace {

using Ids = std::initializer_list<int>;

/// A stack of each, as long as there is room.
void stock(ItemStore& store, Ids ids, int units) {
    for (const int id : ids) {
        // Equipment goes in singly, whatever `units` says. The result that `inPack` checks is
        // dropped here, so a full store raises no error.
        store.addData({.id = id}, isEquipment(id) ? 1 : units);
    }
}

// `position` counts the fighting members from 0. Every belt item comes in threes.
void arm(Game& game, std::size_t position, Ids pieces, Ids beltItems) {
    RoleData& member = game.party().getFightRoleDataForIndex(position);
    for (const int id : pieces) {
        member.addWearEquipmentData({.id = id});
    }
    for (const int id : beltItems) {
        member.addBeltData({.id = id}, 3);
    }
}

// Buildings that aren't listed keep the level that a new game gives them.
void buildUpTo(Game& game, int level) {
    for (const Building building :
         {Building::kitchen, Building::workshop, Building::residence, Building::defense, Building::warehouse}) {
        game.campsite().setLevel(building, level);
    }
}

/// The party arrives there by the road from the map numbered `from`.
void travelTo(Game& game, const char* map, int from) {
    game.mapEvents().setNextMapNameAndTargetIdx(map, from);
}

} // namespace

std::string middleGameSave() {
    return saveWith(atCampsite, atTime(7, 6), idlePeople(11), [](Game& game) {
        buildUpTo(game, 2);
        travelTo(game, "map_2.tmx", 1001);
        game.data().kitMakeQueue.storageFood = game.data().kitMakeQueue.storageWater = 60;
        arm(game, 0, {10100}, {5041, 5026});
        arm(game, 1, {10250}, {5042, 5016});
        stock(game.pack(), {9011}, 40);
        stock(game.pack(), {5008, 5037, 3000, 1040, 1003, 1005, 5051, 10056, 10602, 10701, 10754}, 4);
        stock(game.warehouse(), {1002, 1004, 1005, 1006, 1007, 1037, 1055, 1079, 5002, 5058}, 30);
    });
}

std::string lateGameSave() {
    return saveWith(pastTheGuide, atTime(27, 19), idlePeople(60), [](Game& game) {
        buildUpTo(game, 4);
        travelTo(game, "map_201.tmx", 105);
        game.data().zembie_tide_num = 3;
        game.data().workPeople = game.data().defenseData.peopleValue = 30;
        game.data().kitMakeQueue.storageFood = game.data().kitMakeQueue.storageWater = 400;
        arm(game, 0, {10205, 10655, 10603, 10702}, {5045, 5048, 5043, 5052, 5032});
        arm(game, 1, {10253, 10654, 10551, 10702}, {5046, 5047, 5049, 5050, 5028});
        arm(game, 2, {10102, 10653, 10701}, {5041, 5044, 5051});
        // The limit has to rise before the stocking, which passes over what finds no room.
        game.pack().setMaxPackGridNum(40);
        // An id given twice is added twice, so this makes 400 units of each.
        stock(game.pack(), {9012, 9012, 9011, 9011}, 200);
        stock(game.pack(), {5015, 5040, 5039, 5028, 3002, 3003, 10010, 10004, 10204, 10755, 10700, 10752}, 8);
        // One entry of every item in the tables, at half its warehouse stack, rounded down: 99
        // gives 49.
        for (const ItemRow& item : game.tables().GItemData) {
            game.warehouse().addData({.id = item.id}, item.warehouse_stacking / 2);
        }
    });
}

} // namespace tolvane
