/*
 * Stages fights and photographs the HUD, the aiming of items, the bosses and the ways a fight can
 * end. The first three functions start kStagedGroup with waves of their own from tablesWithWaves,
 * while outcomeShots fights groups from the session's usual tables. Where a shot depends on the
 * course of a fight, the code waits for a condition, with a limit, rather than for a fixed time.
 */
#include "Gallery.h"

#include "rules/Texts.h"
#include "support/Fighting.h"

namespace tolvane {
namespace {

void hudShots(Gallery& gallery) {
    const Tables tables = tablesWithWaves({{108, 3}, {112, 4}, {113, 2}}, 25);
    Session game{saveWith(pastTheGuide, wielding(0, {10203, 10251}), wielding(2, {10051, 10454}), inPack(9008, 99),
                          inPack(9009, 4), onBelt(1, {{5016, 3}, {5041, 2}, {5042, 1}, {5026, 4}})),
                 tables};
    game.data().mapEvent.curMapName = "map_2.tmx";
    MainScene& fight = startFight(game, {kStagedGroup});
    game.tapAt(chestOf(*monstersOf(fight).back())).wait(1);
    gallery.shoot(game, "lock");
    // Waits for the reload sign itself, as the moment depends on the shooting, and then eight
    // steps more so that the reload is under way.
    game.waitUntil([&] { return game.shows("changeBulletting"); }, 60).step(8);
    gallery.shoot(game, "reload");

    chooseFromBelt(game, 2, 1);
    gallery.shoot(game, "aim-band");
    game.tapAt(chestOf(*monstersOf(fight).front())).wait(3).tap("PlayerUICtr2/yaodaiBtn");
    gallery.shoot(game, "belt");
    gallery.shoot(game.tap("beltItem4"), "aim-member");
    game.tapAt(kScreenCentre).tap("PlayerUICtr1/yaodaiIcon").tap("jiasu");

    game.waitUntil([&] { return game.showsText(TEXTS::bulletIsEmpty); }, 60);
    gallery.shoot(game.tap("exct").step(10), "retreat");
}

void itemShots(Gallery& gallery) {
    const Tables tables = tablesWithWaves({{107, 2}, {108, 3}}, 14);
    for (const ItemRow& item : tables.GItemData) {
        if (!item.use_distance) {
            continue;
        }
        // Each item gets a session and a fight of its own, so no shot shows what an earlier item
        // has done.
        Session game{saveWith(pastTheGuide, onBelt(0, {{item.id, 1}})), tables};
        game.data().mapEvent.curMapName = "map_2.tmx";
        const Monster& monster = *monstersOf(startFight(game, {kStagedGroup})).front();
        chooseFromBelt(game, 1, 1);
        const double ahead = item.item_use_type == ItemUseType::trap ? 50 : 0;
        const bool isForGround = ahead > 0 || item.item_use_type == ItemUseType::thrownAtPoint;
        // Items for the ground are aimed beside the monster, the others at its chest. A trap has
        // ahead = 50, so its point is 100 across and -50 / 2 - 8 = -33 from the monster's
        // position; an item thrown at a point has ahead = 0 and gets 100 and -8.
        game.tapAt(isForGround ? monster.position() + Vec2{100, -ahead / 2 - 8} : chestOf(monster)).step(8);
        gallery.shoot(game, std::to_string(item.id));
    }
}

void bossShots(Gallery& gallery) {
    const std::array maps{"map_2.tmx", "map_101.tmx", "map_201.tmx", "map_1001.tmx"};
    for (int kind = 11; kind <= 17; ++kind) {
        // One boss with two monsters of the kind eight below it: 11 comes with 3, and 17 with 9.
        // The boss is listed first, and front() below counts on that.
        const Tables tables = tablesWithWaves({{kind, 1}, {kind - 8, 2}}, 32);
        Session game{saveWith(pastTheGuide, partyHp(120), wielding(2, {})), tables};
        // The remainder deals the four maps out in turn: 11 % 4 = 3 gives map_1001, 12 gives
        // map_2, 13 gives map_101.
        game.data().mapEvent.curMapName = maps[kind % maps.size()];
        MainScene& fight = startFight(game, {kStagedGroup});
        Monster& boss = *monstersOf(fight).front();
        game.waitUntil([&] { return boss.getFSM().isInState(boss.states.attack); }, 60);
        // The bleeding is sent straight to the boss, so the shot need not wait for a hit that
        // causes it.
        game.game().Dispatch().dispatchMessage(std::nullopt, boss.id, StateEnum::bleed{3, 100});
        gallery.shoot(game.tapAt(chestOf(boss)).wait(0.4), std::to_string(kind));
    }
}

void outcomeShots(Gallery& gallery) {
    Session game{saveWith(atCampsite, defencePost(4, 6), raining)};
    MainScene& tide = startFight(game, {game.game().tables().findTide(8)->id, true});
    gallery.shoot(game.wait(9), "tide-charging");
    gallery.shoot(game.wait(7.3), "tide");
    game.waitUntil([&] { return tide.isOver(); }, 600);
    // The name rests on the defence of 4 and 6 losing to tide 8; a change of balance that lets it
    // hold would change what this shows.
    gallery.shoot(game.wait(0.6), "tide-lost");

    // A setup step for saves, called here on the running game: the party comes out of the tide
    // hurt and must be fit to win the next fight, or there is no loot to show.
    partyHp(100)(game.passLoading().game());
    MainScene& fight = startFight(game, {1});
    game.waitUntil([&] { return fight.isOver(); }, 600);
    gallery.shoot(game.wait(2), "loot");
}

} // namespace

void combatShots(Gallery& gallery) {
    gallery.series("fight", [&] { hudShots(gallery); });
    gallery.series("fight-item", [&] { itemShots(gallery); });
    gallery.series("fight-boss", [&] { bossShots(gallery); });
    gallery.series("fight-outcome", [&] { outcomeShots(gallery); });
}

} // namespace tolvane
