/*
 * Gives the things on the map a shared button, confirm prompt and looping picture. Subclasses
 * choose the frames and the look, and showOkBtn works out in screen coordinates where the prompt
 * may stand before handing the answer callback to ConfirmLayer.
 */
#include "screens/map/MapObject.h"

#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace tolvane {
namespace {

// About 0.22 seconds, so the five entrance frames take roughly 1.1 seconds a round.
constexpr double kSecondsPerFrame = 13.0 / 60;
constexpr int kEntranceFrames = 5;
constexpr Vec2 kEntranceOffset{0, 30};
/// Between the object and a confirm button that hangs under it.
constexpr double kGapUnder = 6;

} // namespace

MapObject::MapObject(Stage& stage, std::string buttonName, std::string_view frame, ConfirmLook confirm,
                     double confirmGap)
    : Node(stage), btn_(add<Button>(frame)), confirm_(confirm), confirmGap_(confirmGap) {
    btn_.setName(std::move(buttonName));
}

void MapObject::showOkBtn(Node& hud, ConfirmLayer::Answer answer) {
    const Vec2 place = toScreen({});
    // The button may be drawn above or below the object's origin, so the prompt hangs from
    // whichever is lower: with an origin at 200 and a button edge at 190, the head is at 184.
    const double lowest = std::min(place.y, btn_.screenRect().y);
    const ConfirmSpot spot{.foot = place + Vec2{0, btn_.size().height + confirmGap_},
                           .head = {place.x, lowest - kGapUnder}};
    ConfirmLayer::ask(hud, confirm_, spot, std::move(answer));
}

Sprite& MapObject::addLoop(std::string_view restingFrame, const std::string& prefix, int frames) {
    auto& sprite = addAt<Sprite>(-1, restingFrame);
    sprite.run(act::forever(sprite.animate(FrameAnimation::numbered(prefix, frames, kSecondsPerFrame))));
    return sprite;
}

void MapObject::showAsEntrance(const std::string& prefix) {
    addLoop(prefix + "1.png", prefix, kEntranceFrames).setPosition(kEntranceOffset);
    // The button is made transparent, not removed, since showOkBtn still reads its size and
    // rectangle.
    btn_.setPosition(kEntranceOffset).setOpacity(0);
}

} // namespace tolvane
