/*
 * Lets the player lock one monster by touch and marks it with a crosshair. touched stores the
 * monster's id, and getSelectTarget looks it up afresh on each call, so no pointer is kept to a
 * monster that may have gone. A touch that hits no monster leaves the lock as it is.
 */
#include "screens/combat/TouchZombieCtr.h"

#include "engine/graphics/Sprite.h"
#include "screens/combat/MonsterFigure.h"

namespace tolvane {
namespace {

constexpr const char* kCrosshairName = "crossHair";

} // namespace

TouchZombieCtr::TouchZombieCtr(Stage& stage, const EntityManager& entities) : Node(stage), entities_(entities) {
    setSize(kScreenSize).setTouchable(true);
}

const Monster* TouchZombieCtr::getSelectTarget() const {
    const MonsterMap& monsters = entities_.monsters();
    const auto locked = lockedId_ ? monsters.find(*lockedId_) : monsters.end();
    return locked == monsters.end() || locked->second.isDead() ? nullptr : &locked->second;
}

void TouchZombieCtr::touched(const Touch& touch) {
    const Monster* monster = touch.phase == Touch::Phase::began ? entities_.monsterAt(touch.position) : nullptr;
    if (monster == nullptr || monster->id == lockedId_) {
        return;
    }
    // Must come before lockedId_ changes. A dead monster yields null here, so its figure, which
    // may be gone, isn't touched.
    if (const Monster* previous = getSelectTarget()) {
        MonsterFigure::of(*previous).removeChild(kCrosshairName);
    }
    lockedId_ = monster->id;

    auto& crosshair = MonsterFigure::of(*monster).add<Sprite>("#zhunxin_jihuo1.png");
    crosshair.setName(kCrosshairName).setPosition({0, monster->getCollisionRect().height * 4 / 5});
    crosshair.run(crosshair.animate(FrameAnimation::numbered("zhunxin_jihuo", 5, 1.0 / 12)));
}

} // namespace tolvane
