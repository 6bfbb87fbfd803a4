/*
 * Photographs the crafting and transfer screens, first with nothing in store and then with goods.
 * Both functions start from a save that holds nothing and call wellStocked on the running game
 * halfway through, so the empty shots have to come first. Layers are closed before the stocking
 * and opened again after it, and the later shots show the new goods.
 */
#include "Gallery.h"

#include "rules/camp/TestCamp.h"
#include "screens/crafting/StorageLayer.h"
#include "screens/crafting/UpGradeLayer.h"
#include "screens/crafting/WeaStorageLayer.h"

namespace tolvane {
namespace {

/// A camp some weeks in, with a little of most things.
void wellStocked(Game& game) {
    game.campsite().setLevel(Building::warehouse, 3);
    game.campsite().setLevel(Building::kitchen, 2);
    game.campsite().setLevel(Building::workshop, 2);
    // The pack is enlarged before stock() fills it, so that the fifteen kinds below find room.
    game.pack().setMaxPackGridNum(28);
    stock(game.pack(), {{5037, 6},
                        {5000, 14},
                        {5008, 5},
                        {5002, 8},
                        {5058, 12},
                        {5016, 4},
                        {10251, 1},
                        {10100, 1},
                        {10602, 1},
                        {1003, 24},
                        {1002, 9},
                        {1040, 3},
                        {1037, 7},
                        {1005, 30},
                        {9011, 45}});
    for (const ItemRow& item : game.tables().GItemData) {
        if (item.id < 1070) {
            // Spreads the amounts without chance, so the shots stay the same from run to run. The
            // product is taken modulo 60 before 3 is added, which gives 3 to 62 and never zero:
            // item 1003 gets 3 + 7021 % 60 = 4, and item 1040 gets 3 + 7280 % 60 = 23.
            game.warehouse().addData({item.id}, 3 + item.id * 7 % 60);
        }
    }
    GameData& data = game.data();
    data.idlePeople = 12;
    data.kitMakeQueue.storageFood = 128;
    data.kitMakeQueue.storageWater = 74;
    data.defenseData.weaponValue = 9;
}

void makeShots(Gallery& gallery) {
    Session game{saveWith(atCampsite, holding({}))};
    game.tap("kitchen");
    gallery.shoot(game, "kitchen-empty");
    gallery.shoot(game.tap("quene"), "queue-empty");
    game.tap("closeBtn").tap("closeBtn");
    gallery.shoot(game.tap("makeBtn"), "by-hand-empty");
    game.tap("closeBtn");

    wellStocked(game.game());
    game.tap("kitchen");
    gallery.shoot(game.tap("show").tap("item5010"), "kitchen");
    game.tap("closeBtn");

    game.tap("workhouse");
    gallery.shoot(game.tap("show").tap("item10150"), "workshop");
    // Puts four orders in the queue, two from the list the workshop is showing and two after the
    // switch to the consumables, so that the queue shot has several entries.
    game.tap("item10056").tap("make").tap("item10251").tap("make").tap("consumables");
    game.tap("item9011").tap("make").tap("item5016").tap("make").wait(3);
    // Moves the game's clock on directly, which brings the queue forward without playing the
    // frames in between.
    game.game().clock().timeStep(45);
    gallery.shoot(game.tap("quene"), "queue");
    gallery.shoot(game.tap("upgrade"), "upgrade-workshop");
    game.tap("closeBtn").tap("closeBtn").tap("closeBtn");

    game.tap("makeBtn");
    // Shot 1.2 seconds after the tap, with the making in progress; the layer is closed only after
    // 3 seconds more.
    gallery.shoot(game.tap("item10757").tap("make").wait(1.2), "by-hand");
    game.wait(3).tap("closeBtn");

    // Offered directly on the scene, so the kitchen need not be opened first.
    UpGradeLayer::offer(game.scene(), game.context(), Building::kitchen, [] {});
    gallery.shoot(game, "upgrade-kitchen");
}

void transferShots(Gallery& gallery) {
    Session game{saveWith(atCampsite, holding({}))};
    // The layers want a callback, but nothing here depends on it, so one that does nothing serves
    // them all.
    const auto noCallback = [] {};
    game.tap("warehouse");
    gallery.shoot(game, "warehouse-empty");
    game.tap("closeBtn");
    game.open<StorageLayer>(noCallback);
    // Shares its name with a shot in makeShots, but the series name in front keeps the two files
    // apart.
    gallery.shoot(game, "kitchen-empty");
    game.tap("closeBtn");
    game.open<WeaStorageLayer>(noCallback);
    gallery.shoot(game, "weapons-empty");
    game.tap("closeBtn");

    wellStocked(game.game());
    game.tap("warehouse");
    gallery.shoot(game, "warehouse");
    gallery.shoot(game.tap("upgrade"), "upgrade-warehouse");
    game.tap("closeBtn").tap("closeBtn");
    game.open<StorageLayer>(noCallback);
    gallery.shoot(game.tap("item5037").tap("item5008").tap("item5058"), "kitchen");
    game.tap("closeBtn");
    game.open<WeaStorageLayer>(noCallback);
    gallery.shoot(game.tap("item5016").tap("item10251"), "weapons");
}

} // namespace

void craftingShots(Gallery& gallery) {
    gallery.series("crafting", [&] { makeShots(gallery); });
    gallery.series("transfer", [&] { transferShots(gallery); });
}

} // namespace tolvane
