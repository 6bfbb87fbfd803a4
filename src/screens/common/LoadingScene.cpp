/*
 * Covers a change of scene with a picture for a fixed time, then lets a callback carry on.
 * LoadingScene is a scene of its own with a turning spinner, while TempLoading only lays the
 * picture over an existing node and leaves it there.
 */
#include "screens/common/LoadingScene.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Actions.h"
#include "screens/common/ZOrder.h"

namespace tolvane {
namespace {

constexpr double kLoadingSeconds = 1;
constexpr double kCoverSeconds = 0.1;
constexpr double kSecondsPerTurn = 3.5;

Node& addLoadingPicture(Node& parent, int z) {
    // Being touchable, the picture keeps touches from what lies beneath it.
    return parent.addAt<Sprite>(z, "bg/load_bg.png").setPosition(kScreenCentre).setCovering(true).setTouchable(true);
}

} // namespace

LoadingScene::LoadingScene(Stage& stage, std::function<void()> enterNextScene) : Scene(stage) {
    addLoadingPicture(*this, 0);
    add<Sprite>("bg/load_bg_1.png")
        .setName("spinner")
        .setPosition(kScreenCentre - Vec2{0, 150})
        .run(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
    after(kLoadingSeconds, std::move(enterNextScene));
}

void TempLoading(Node& parent, std::function<void()> callback) {
    addLoadingPicture(parent, kTopZ);
    // The short wait lets the picture be drawn before the callback starts its work.
    parent.after(kCoverSeconds, std::move(callback));
}

} // namespace tolvane
