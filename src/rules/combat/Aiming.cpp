#include "rules/combat/Aiming.h"

#include "rules/Game.h"
#include "rules/combat/Corridor.h"

namespace tolvane {

std::optional<Vec2> aimedPoint(const EntityManager& entities, const ItemRow& item, Vec2 touch) {
    const auto touchIf = [touch](bool isValid) { return isValid ? std::optional{touch} : std::nullopt; };
    if (!item.use_distance) {
        return touchIf(entities.memberAt(touch) != nullptr);
    }

    const corridor::Band band = corridor::band(item.use_distance->near, item.use_distance->far);
    // A monster at the front line stands up to a step below it, hence the pixel.
    const auto standsInBand = [&band](const Monster& monster) {
        return checkPointIsInGreenArea(monster.position() + Vec2{0, 1}, band);
    };
    if (item.item_use_type == ItemUseType::trap || item.item_use_type == ItemUseType::thrownAtPoint) {
        return touchIf(checkPointIsInGreenArea(touch, band));
    }
    if (item.item_use_type == ItemUseType::singleTarget) {
        const Monster* monster = entities.monsterAt(touch);
        return touchIf(monster && standsInBand(*monster));
    }
    for (const auto& [id, monster] : entities.monsters()) {
        if (monster.getCollisionRect().contains(touch) && standsInBand(monster)) {
            return monster.position();
        }
    }
    return std::nullopt;
}

void useBeltItem(Battle& battle, RoleData& survivor, std::size_t beltIndex, Vec2 point) {
    Game& game = battle.game();
    const ItemRow& item = game.tables().GItemData.at(survivor.getBeltData().at(beltIndex).id);
    // Before the unit is taken: once the last one has gone, the position names another item.
    game.ui().dispatchMessage(receivers::PlayerUICtr(survivor.id()), func::updateSelectItem{beltIndex});
    survivor.removebeltData(beltIndex, 1);
    battle.getPropItemsDeal().Execute(item, point);
}

} // namespace tolvane
