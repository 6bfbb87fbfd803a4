/*
 * Runs the parts of the fight's HUD that belong to no single member. Two messages move or hide the
 * selection mark, the monster count is pushed in through updateZombieNum, and the two buttons
 * drive the speed and the retreat. A retreat passes from startRetreat through a timed countdown to
 * endRetreat, which asks the onRetreat callback how it went.
 */
#include "screens/combat/MainUICtr.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "rules/Texts.h"
#include "screens/combat/BeltPopUp.h"
#include "screens/combat/FrameAnimateManager.h"
#include "screens/common/GUtils.h"
#include "screens/common/ZOrder.h"

namespace tolvane {
namespace {

constexpr int kRetreatSeconds = 5;
constexpr int kTopSpeed = 4;

} // namespace

MainUICtr::MainUICtr(Node& hud, const FrameAnimateManager& animations, std::function<bool()> onRetreat)
    : hud_(hud),
      animations_(animations),
      onRetreat_(std::move(onRetreat)),
      retreatButton_(hud.find("exct")),
      count_(hud.find<Label>("diren_shuliang")),
      selection_(hud.addAt<Sprite>(SELECT_ITEM_ANI_Z)) {
    retreatButton_.onTap([this] { startRetreat(); });
    hud.find("jiasu").onTap([this] { changeSpeed(); });
}

void MainUICtr::updateZombieNum(int num) {
    // shownCount_ starts at -1, so the first count is written even when it is 0; after that the
    // label changes only with the number.
    if (std::exchange(shownCount_, num) != num) {
        count_.setText(std::to_string(num));
    }
}

void MainUICtr::forbidRetreat() {
    retreatButton_.setVisible(false);
}

void MainUICtr::shutDown() {
    hud_.stopActions();
    // The retreat's countdown shield bears the belt pop-up's name too, so this call serves for
    // either.
    hud_.removeChild(BeltPopUp::kName);
    GUtils::addTouchShield(hud_);
    // A finger that is already on a button would get past the shield.
    hud_.stage().cancelTouch();
}

void MainUICtr::handleMessage(const UITelegram& telegram) {
    if (const auto* request = telegram.as<func::showCurSelectAni>()) {
        // Ends the loop of the previous selection, so that two don't run on the one sprite.
        selection_.stopActions();
        selection_.setVisible(true).setPosition(request->itemIns.centre());
        selection_.run(act::forever(animations_.getAnimateByName(selection_, "item_select")));
    } else if (telegram.as<func::hideCurSelectAni>()) {
        selection_.setVisible(false).stopActions();
    }
}

void MainUICtr::changeSpeed() {
    // Goes 1, 2, 4 and back to 1.
    speed_ = speed_ < kTopSpeed ? speed_ * 2 : 1;
    hud_.stage().setTimeScale(speed_);
    hud_.find<Button>("jiasu").setTitle(std::to_string(speed_));
}

void MainUICtr::startRetreat() {
    retreatButton_.setVisible(false);
    Node& shield = GUtils::addTouchShield(hud_).setName(BeltPopUp::kName);
    Node& plate = shield.add<Sprite>("#gameScene_zidanTiao.png").setPosition(retreatButton_.position());
    auto& label = plate.add<Label>(formatText(TEXTS::evacuationCountdown, kRetreatSeconds),
                                   TextStyle{.size = 36, .outline = 3, .align = Align::center});
    label.setName("countdown").setPosition(plate.size().centre());
    // The label is made with 5; after one second it shows 4, and after the fifth 0, just as
    // endRetreat falls due.
    for (int second = 1; second <= kRetreatSeconds; ++second) {
        label.after(second, [&label, second] {
            label.setText(formatText(TEXTS::evacuationCountdown, kRetreatSeconds - second));
        });
    }
    hud_.after(kRetreatSeconds, [this] { endRetreat(); });
}

void MainUICtr::endRetreat() {
    hud_.removeChild(BeltPopUp::kName);
    // Only a failed retreat brings the button back; after a success it stays hidden.
    if (!onRetreat_()) {
        GUtils::showPrompt(hud_.stage(), TEXTS::retreat_failure);
        retreatButton_.setVisible(true);
    }
}

} // namespace tolvane
