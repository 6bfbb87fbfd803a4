/*
 * Adds a picture for a used item and remembers the depth at which it stands. `Update()` then fits
 * each picture between the monsters' figures, whose own z must have been set beforehand. Pictures
 * remove themselves from the scene, and their handles are dropped at the next update.
 */
#include "screens/combat/ItemEffectZOrderCtr.h"

#include "engine/scene/Actions.h"
#include "rules/combat/DistanceList.h"
#include "screens/combat/FrameAnimateManager.h"
#include "screens/combat/MonsterFigure.h"

namespace tolvane {

void ItemEffectZOrderCtr::addItemEffect(const ItemRow& item, Vec2 point, double seconds) {
    if (!item.belt_res) {
        return;
    }
    // The offset shifts the picture. A looping one is still sorted by the bare `point`, the others
    // by the shifted position.
    const Vec2 position = point + item.item_eff_offset.value_or(Vec2{});
    const auto showFor = [&](Node& sprite, double y) {
        sprite.setPosition(position).run(act::sequence(act::delay(seconds), act::removeSelf()));
        tEffect_.push_back({sprite, y});
    };
    if (item.belt_res_typ == EffectPicture::still) {
        showFor(scene_.add<Sprite>(*item.belt_res), position.y);
    } else if (item.effloop == 1) {
        showFor(animations_.playLooping(scene_, *item.belt_res), point.y);
    } else {
        // No timer here: the animation's own length decides, and `seconds` is ignored.
        tEffect_.push_back({animations_.playOnce(scene_, *item.belt_res).setPosition(position), position.y});
    }
}

void ItemEffectZOrderCtr::Update(const DistanceList& distances) {
    std::erase_if(tEffect_, [](const Effect& effect) { return !effect.sprite; });
    const auto& entries = distances.getDistanceList();
    // Goes from the nearest monster to the farthest and stops at the first one behind the picture.
    // With figures at y 400 and 600 and z 10 and 5, a picture at 500 gets 9 and then 6, which lies
    // between them. A monster at the same y changes nothing, and without monsters the picture
    // keeps its z.
    for (const auto& [sprite, y] : tEffect_) {
        // NOLINTNEXTLINE(modernize-loop-convert): not worth including <ranges> for.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            const Node& figure = MonsterFigure::of(*entry->monster);
            if (figure.position().y < y) {
                sprite->setZ(figure.z() - 1);
            } else if (figure.position().y > y) {
                sprite->setZ(figure.z() + 1);
                break;
            }
        }
    }
}

} // namespace tolvane
