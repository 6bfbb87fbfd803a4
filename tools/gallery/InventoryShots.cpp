/*
 * Photographs the backpack, the item pop-ups, the loot and the gathering places, mostly with the
 * same well-stocked party. Each function starts a session of its own, so what one uses up or
 * equips is not missing in the next. Within a function the taps build on one another.
 */
#include "Gallery.h"

#include "rules/party/ItemInfo.h"
#include "screens/inventory/Backpack.h"
#include "screens/inventory/CollectLayer.h"
#include "screens/inventory/ItemInfoLayer.h"
#include "screens/inventory/PickUpLayer.h"
#include "support/Explorer.h"

namespace tolvane {
namespace {

/// A party some days into the game.
void wellStocked(Game& game) {
    // The pack is enlarged before the goods go in, so that the seventeen kinds below find room.
    game.pack().setMaxPackGridNum(33);
    for (const auto [id, num] : std::initializer_list<IdCount>{{5008, 7},
                                                               {5037, 4},
                                                               {5028, 3},
                                                               {5016, 5},
                                                               {10202, 1},
                                                               {10602, 1},
                                                               {10702, 1},
                                                               {10056, 1},
                                                               {10003, 1},
                                                               {9011, 120},
                                                               {1079, 36},
                                                               {1007, 12},
                                                               {1040, 9},
                                                               {3000, 3},
                                                               {3002, 1},
                                                               {5041, 2},
                                                               {1024, 1}}) {
        // inPack makes a setup step of the kind saveWith takes; here it is called on the game at
        // once.
        inPack(id, num)(game);
    }
    RoleData& first = game.party().getCurSelectRole();
    first.addBeltData(ItemStack::fromRow(game.tables(), 5026), 6);
    // Taken off the current values rather than set, so the bars follow whatever the save starts
    // the member with.
    first.loseWaterAndFood(105, 40);
    first.getAttribute().hp -= 22;
}

/// The item or the piece of equipment whose pop-up has the most lines.
int goodsWithMostLines(const Tables& tables) {
    int mostId = 0;
    std::size_t most = 0;
    const auto consider = [&](const GoodsRow& goods) {
        // Only a longer pop-up replaces the best so far, so on a tie the first one wins, and items
        // come before equipment. If no row has a line, the result stays 0.
        if (const std::size_t lines = itemInfoLines(tables, {goods.id}).size(); lines > most) {
            mostId = goods.id;
            most = lines;
        }
    };
    std::for_each(tables.GItemData.begin(), tables.GItemData.end(), consider);
    std::for_each(tables.GEquipmentData.begin(), tables.GEquipmentData.end(), consider);
    return mostId;
}

void backpackShots(Gallery& gallery) {
    Session game{saveWith(pastTheGuide, wellStocked)};
    game.open<Backpack>();
    gallery.shoot(game, "pack");
    // The grid's name in front picks the button inside the pack, as the same item may be shown
    // elsewhere on the screen.
    gallery.shoot(game.tap("packGrid/item5028"), "menu");
    gallery.shoot(game.tap("Pack-Belt"), "picker");
    gallery.shoot(game.tap("okBtn").tap("beltView/item5026"), "belt-menu");
    // The attributes shot after this depends on these taps: the belt item is used and item 10202
    // put on before the page is opened.
    game.tap("Belt-Use").tap("item10202").tap("Pack-Equip");
    gallery.shoot(game.tap("propertyBtn").tap("weapon1"), "attributes");
    gallery.shoot(game.tapAt({}).tap("skillBtn").tap("roleBtn2").wait(0.5), "skills");
    gallery.shoot(game.tap("packBtn").tap("roleBtn3").wait(0.5), "no-belt");

    // The first id is looked up, so the shot keeps showing the longest pop-up when the tables
    // change; the other two are fixed.
    for (const auto& [id, name] : {std::pair{goodsWithMostLines(game.game().tables()), "detail-longest"},
                                   std::pair{5047, "detail-trap"}, std::pair{10756, "detail-bag"}}) {
        game.open<ItemInfoLayer>(ItemStack{id});
        gallery.shoot(game, name);
        game.tap("itemClose");
    }
}

void lootShots(Gallery& gallery) {
    // The empty third place leaves a gap between the finds. The list is declared before the
    // session and so outlives it, along with any layer that still refers to it.
    LootList loot{ItemStack{1055, 40}, ItemStack{5007, 3}, std::nullopt, ItemStack{10250}, ItemStack{9008, 24}};
    Session game{saveWith(pastTheGuide, wellStocked)};
    game.open<PickUpLayer>(loot);
    gallery.shoot(game, "loot");
    gallery.shoot(game.tap("packGrid/item5026"), "loot-discard");
}

void collectShots(Gallery& gallery) {
    CollectRecord grove{.id = 1};
    CollectRecord pond{.id = 3};
    CollectRecord ruin{.id = 9};
    Session game{saveWith(pastTheGuide, wellStocked)};
    game.open<CollectLayer>(pond);
    gallery.shoot(game, "pond");
    game.tap("close");
    game.open<CollectLayer>(ruin);
    gallery.shoot(game, "ruin");
    game.tap("close");
    // The grove comes last because its shot is taken 1.2 seconds into the gathering, and nothing
    // closes the layer afterwards.
    game.open<CollectLayer>(grove);
    gallery.shoot(game.tap("tool1").tap("collect").wait(1.2), "gathering");
}

void snowShots(Gallery& gallery) {
    // The same record id as the ruin in collectShots; what differs is the map the party stands on.
    CollectRecord ruin{.id = 9};
    Session game{saveWith(pastTheGuide, wellStocked, arrivingAt("map_102.tmx", 1020))};
    game.open<CollectLayer>(ruin);
    gallery.shoot(game, "ruin-in-snow");
}

} // namespace

void inventoryShots(Gallery& gallery) {
    // The four functions share one series, so their shots need names that differ across all of
    // them, as ruin and ruin-in-snow do. An exception in one also skips those after it.
    gallery.series("inventory", [&] {
        backpackShots(gallery);
        lootShots(gallery);
        collectShots(gallery);
        snowShots(gallery);
    });
}

} // namespace tolvane
