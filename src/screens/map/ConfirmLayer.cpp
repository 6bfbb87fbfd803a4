#include "screens/map/ConfirmLayer.h"

#include "engine/ui/Button.h"

#include <algorithm>

namespace tolvane {

ConfirmLayer::ConfirmLayer(Stage& stage, const ConfirmLook& look, Vec2 foot, Answer answer)
    : Node(stage), button_(add<Button>(look.normal, look.pressed)), answer_(std::move(answer)) {
    setName("confirmLayer").setSize(kScreenSize).onPress([this] { finish(false); });
    button_.setName("okBtn").setPosition(foot + Vec2{0, button_.size().height / 2}).onTap([this] { finish(true); });
    button_.add<Sprite>(look.badge).setPosition(button_.size().centre());
}

void ConfirmLayer::keepOnScreen() {
    const double margin = button_.size().width / 2;
    button_.setPosition({std::clamp(button_.position().x, margin, kScreenSize.width - margin), button_.position().y});
}

void ConfirmLayer::finish(bool isConfirmed) {
    remove();
    answer_(isConfirmed);
}

} // namespace tolvane
