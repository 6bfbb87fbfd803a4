/*
 * Puts a session straight into a fight, and gives tests a hold on the survivors' belts, the
 * monsters and the rain.
 */
#include "support/Fighting.h"

namespace tolvane {

MainScene& startFight(Session& game, FightRecord record) {
    // The record must be in place before MainScene is built.
    game.game().mapEvents().setFightZombieData(record);
    auto& fight = game.stage().replaceScene<MainScene>(game.context());
    game.step();
    return fight;
}

void chooseFromBelt(Session& game, int roleId, int stack) {
    game.tap(receivers::PlayerUICtr(roleId) + "/yaodaiBtn").tap("beltItem" + std::to_string(stack));
}

std::vector<Monster*> monstersOf(MainScene& fight) {
    std::vector<Monster*> monsters;
    for (auto& [id, monster] : fight.battle().getEntityManager().monsters()) {
        // The pointers lead into the fight's own entities, so they are good only while those
        // monsters exist.
        monsters.push_back(&monster);
    }
    return monsters;
}

void raining(Game& game) {
    game.data().isRainning = true;
    game.data().preRainTime = game.data().gameTime;
}

} // namespace tolvane
