#pragma once

#include "rules/tables/WorldRows.h"
#include "screens/common/SoundManager.h"
#include "screens/map/MapObject.h"

namespace tolvane {

/// A collection point. Its button is "collect_" and the id of its kind.
class Collect : public MapObject {
public:
    Collect(Stage& stage, const CollectionRow& kind, SoundManager& sounds)
        : MapObject(stage, "collect_" + std::to_string(kind.id), kind.res, amberLook("#map_caiji.png")),
          sounds_(sounds) {}

    void showOkBtn(Node& hud, ConfirmLayer::Answer answer) override {
        MapObject::showOkBtn(hud, [this, answer = std::move(answer)](bool isConfirmed) {
            sounds_.playEffect("click");
            answer(isConfirmed);
        });
    }

private:
    SoundManager& sounds_;
};

} // namespace tolvane
