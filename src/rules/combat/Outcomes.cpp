/*
 * Carries the result of a fight into the game's data. A win is settled in stages, by noteWin,
 * collectSpoils and concludeWin, and only the last of them saves. A successful retreat settles and
 * saves in one call.
 */
#include "rules/combat/Outcomes.h"

#include "rules/Game.h"

namespace tolvane {
namespace {

void settleAmmunition(Battle& battle) {
    // The rounds must come off first, since that is what can bring a stack to zero for the
    // clearing after it.
    battle.bulletManager().settleBullet();
    battle.game().pack().clearZeroNumForItem();
}

} // namespace

LootList rollLoot(const EnemyGroupRow& group, Random& random) {
    const auto drop = [&group](std::size_t i) { return ItemStack{group.item.at(i), group.amount.at(i)}; };
    LootList loot;
    for (std::size_t i = 0; i < group.item.size(); ++i) {
        // A rate of 30 drops on rolls 1 to 30, and a rate of 100 is certain.
        if (random.between(1, 100) <= group.drop_rate.at(i)) {
            loot.emplace_back(drop(i));
        }
    }
    // This pick ignores the drop rates. A group that lists no items still gives an empty list.
    if (loot.empty() && !group.item.empty()) {
        loot.emplace_back(drop(random.index(group.item.size())));
    }
    return loot;
}

void noteWin(Battle& battle) {
    if (battle.isZombieTide()) {
        ++battle.game().data().zembie_tide_num;
    }
}

LootList collectSpoils(Battle& battle) {
    LootList loot = rollLoot(battle.group(), battle.game().random());
    settleAmmunition(battle);
    return loot;
}

void concludeWin(Battle& battle) {
    Game& game = battle.game();
    game.data().fightIsWin = true;
    game.save();
    if (!battle.isZombieTide()) {
        game.mapEvents().removeFightZombie();
    }
}

void loseTide(Game& game) {
    ++game.data().zembie_tide_num;
    for (RoleData& survivor : game.party().getFightRoleData()) {
        survivor.getAttribute().hp = 1;
    }
    game.campsite().zombieTideFailDeal();
}

bool tryRetreat(Battle& battle) {
    Game& game = battle.game();
    game.reseedFromClock();
    if (game.random().between(1, 2) != 1) {
        // A failed attempt leaves the pack and the save as they were.
        return false;
    }
    settleAmmunition(battle);
    game.save();
    return true;
}

} // namespace tolvane
