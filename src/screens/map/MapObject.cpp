#include "screens/map/MapObject.h"

#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "screens/common/ZOrder.h"

namespace tolvane {
namespace {

constexpr double kSecondsPerFrame = 13.0 / 60;
constexpr int kEntranceFrames = 5;
constexpr Vec2 kEntranceOffset{0, 30};

} // namespace

MapObject::MapObject(Stage& stage, std::string buttonName, std::string_view frame, ConfirmLook confirm,
                     double confirmGap)
    : Node(stage), btn_(add<Button>(frame)), confirm_(confirm), confirmGap_(confirmGap) {
    btn_.setName(std::move(buttonName));
}

void MapObject::showOkBtn(Node& parent, ConfirmLayer::Answer answer) {
    const Vec2 foot = toScreen({}) + Vec2{0, btn_.size().height + confirmGap_};
    parent.addAt<ConfirmLayer>(kTopZ, confirm_, foot, std::move(answer)).keepOnScreen();
}

Sprite& MapObject::addLoop(std::string_view restingFrame, const std::string& prefix, int frames) {
    auto& sprite = addAt<Sprite>(-1, restingFrame);
    sprite.run(act::forever(sprite.animate(FrameAnimation::numbered(prefix, frames, kSecondsPerFrame))));
    return sprite;
}

void MapObject::showAsEntrance(const std::string& prefix) {
    addLoop(prefix + "1.png", prefix, kEntranceFrames).setPosition(kEntranceOffset);
    btn_.setPosition(kEntranceOffset).setOpacity(0);
}

} // namespace tolvane
