#include "screens/map/TaskBtn.h"

#include "engine/ui/Button.h"
#include "screens/tasks/SpeakerFrame.h"

namespace tolvane {
namespace {

/// Brings the pin's tip onto the giver's tile.
constexpr Vec2 kPinOffset{0, 30};
/// The pin is drawn over the party's token, so it is the smaller of the two; its padding keeps it easy to tap.
constexpr double kPinScale = 0.75;
constexpr double kPinPadding = 16;
constexpr Vec2 kFaceOffset{0, 10};
constexpr double kFaceScale = 0.55;

} // namespace

TaskBtn::TaskBtn(Stage& stage, std::string_view pinFrame, const TaskNpc& giver)
    : MapObject(stage, "giver_" + std::to_string(giver.id), pinFrame, amberLook("#map_duihua.png")) {
    btn().setPosition(kPinOffset).setScale(kPinScale).setTouchPadding(kPinPadding);
    btn().add<Sprite>(speakerFrame(giver.icon)).setPosition(btn().size().centre() + kFaceOffset).setScale(kFaceScale);
}

} // namespace tolvane
