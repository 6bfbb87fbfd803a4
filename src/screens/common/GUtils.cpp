/*
 * Lays short-lived nodes over a scene: toasts, a progress bar and a touch shield. Toasts and bars
 * run on action sequences that end by removing them, whereas a bare shield stays until its caller
 * or its parent removes it.
 */
#include "screens/common/GUtils.h"

#include "engine/graphics/Progress.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "screens/common/Palette.h"
#include "screens/common/ZOrder.h"

namespace tolvane::GUtils {

void showPrompt(Stage& stage, std::string_view text, double showTime, double delay) {
    auto& toast = stage.scene().addAt<Sprite>(kTopZ, "#com_wenzi.png");
    // A delayed toast is made at once but stays hidden until its delay has passed.
    toast.setPosition(kScreenCentre).setVisible(delay == 0);
    toast.add<Label>(std::string{text}, outlinedText(48, kBone, Align::center))
        .setBox({kScreenSize.width * 0.8, 200})
        .setName("prompt")
        .setPosition({toast.size().width / 2, 0});
    toast.run(act::sequence(act::delay(delay), act::call([&toast] { toast.setVisible(true); }), act::delay(showTime),
                            act::removeSelf()));
}

void showProgress(Node& background, std::string_view frameName, double seconds, std::function<void()> callback) {
    Node& shield = addTouchShield(background.stage().scene());
    auto& bar = background.add<ProgressBar>(frameName);
    bar.setPercent(0).setPosition(background.size().centre());
    // The callback comes last, when the shield is gone, so that whatever it opens can be touched.
    bar.run(act::sequence(bar.sweep(seconds, 0, 100), act::call([&bar, &shield, callback = std::move(callback)] {
                              bar.remove();
                              shield.remove();
                              callback();
                          })));
}

Node& addTouchShield(Node& parent) {
    // The screen's origin is converted to the parent's coordinates, so the shield covers the
    // screen even if the parent is moved.
    return parent.addAt<Node>(kTopZ).setSize(kScreenSize).setPosition(parent.fromScreen({})).setTouchable(true);
}

} // namespace tolvane::GUtils
