/*
 * Keeps one member's page in step with the fight and turns touches on it into actions. The rules
 * push health, weapon and ammunition in through the RoleView methods, while messages sent to the
 * page's registered name arrive in handleMessage. Using a belt item runs from the belt button
 * through a message to showYaoDiao, then from the pop-up's choice to startAiming, which hands over
 * to the shared aiming_ node. The portrait and the belt pop-up are children of the HUD, not of the
 * page.
 */
#include "screens/combat/PlayerUICtr.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Progress.h"
#include "engine/scene/Actions.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/combat/BeltPopUp.h"
#include "screens/combat/HandwrittenAni.h"
#include "screens/combat/ItemUseDistanceShow.h"
#include "screens/common/DigitStrips.h"
#include "screens/common/Screen.h"
#include "screens/common/ZOrder.h"

namespace tolvane {
namespace {

constexpr double kPageWidth = 365;
// The step from one page to the next is a page and a gap, where the width that the pages leave
// free is shared between two gaps. That fills the screen exactly for a party of three.
constexpr double kPageSpacing = (kScreenSize.width - kPageWidth * kPartySize) / 2 + kPageWidth;
constexpr Vec2 kPortraitFromPage{200, 385};
constexpr double kPortraitHiddenHeight = 30;
constexpr double kNoticeHeight = 332.5;
constexpr double kNoticeSeconds = 1;

/// A read-out that ends at `place`, and is scaled as that is.
DigitLabel& addReadOut(const Node& place, const DigitStrip& digits, std::string name, int z) {
    // The label becomes a sibling of `place`, so that its position and scale hold unchanged.
    auto& label = place.parent()->addAt<DigitLabel>(z, digits);
    label.setName(std::move(name)).setAnchor({1, 0.5}).setPosition(place.position()).setScale(place.scale());
    return label;
}

} // namespace

PlayerUICtr::PlayerUICtr(Stage& stage, Context& context, Node& hud, Role& member, ItemUseDistanceShow& aiming)
    : Layout(stage, "csd/RolePage.csb"),
      context_(context),
      hud_(hud),
      member_(member),
      aiming_(aiming),
      roleHead_(hud.addAt<Sprite>(ROLE_PIC_Z, formatText("#ren%d.png", member.getAttributeData().id))),
      hpBar_(find<Progress>("hp")),
      clipLabel_(addReadOut(find("bulletNumNode"), kClipDigits, "clip", 0)),
      poolLabel_(addReadOut(find("allBulletNode"), kAmmunitionDigits, "pool", kTopZ)) {
    const RoleData& survivor = member.survivor();
    // The name has to be set before the registration below, which reads it; messages for this
    // member are addressed to it.
    setName(receivers::PlayerUICtr(survivor.id()));
    context.game.uiRegistry().registerEntity(*this, name(), lifeline());

    setPosition({static_cast<double>(survivor.position()) * kPageSpacing, 0});
    // The portrait is a child of the HUD, as the page is, so the page's own position is added to
    // the offset.
    roleHead_.setName(formatText("roleHead%d", survivor.id())).setPosition(position() + kPortraitFromPage);
    // Taken once the portrait is in place, then cut by 30 units at its low end: a rectangle with y
    // 100 and height 200 becomes one with y 130 and height 170.
    roleRect_ = roleHead_.bounds();
    roleRect_.y += kPortraitHiddenHeight;
    roleRect_.height -= kPortraitHiddenHeight;

    find<Label>("name").setText(member.getRoleName());
    const bool isInFront = member.getAttributeData().position_1 == BattleRow::front;
    find<Sprite>("qianorhou").setFrame(isInFront ? "qian.png" : "hou.png");

    find("yaodaiIcon").onTap([this] { member_.weapons().changeGunLogic(); });
    addTouchCallBack(
        [this] { context_.game.ui().dispatchMessage(name(), func::showYaoDiao{&member_.beltCdTimeData()}); },
        "yaodaiBtn");
}

void PlayerUICtr::addTouchCallBack(std::function<void()> callback, std::string_view widget) {
    onClick(find(widget), context_.sounds, std::move(callback));
}

void PlayerUICtr::handleMessage(const UITelegram& telegram) {
    if (const auto* request = telegram.as<func::showYaoDiao>()) {
        showYaoDiao(*request->cdtimeData);
    } else if (const auto* use = telegram.as<func::updateSelectItem>()) {
        // startAiming leaves the cooldown alone; it starts here, for the index that the message
        // carries.
        member_.startCooldown(use->index);
    } else if (telegram.as<func::showBulletIsEmpty>()) {
        showBulletIsEmpty();
    }
}

void PlayerUICtr::updateBloodBar(double percent) {
    hpBar_.setPercent(percent);
}

void PlayerUICtr::showGrayHead() {
    roleHead_.setGrey(true);
}

void PlayerUICtr::playAttackAni(PortraitAnimation kind) {
    if (kind == PortraitAnimation::attack) {
        HandwrittenAni::runRoleAtcAction(roleHead_);
    } else {
        HandwrittenAni::runRoleHitAction(roleHead_);
    }
}

// A null weapon stands for bare fists, which have a name and a picture of their own. With a weapon
// in hand and no spare, the second name reads as fists and the swap mark is hidden. With nothing
// in hand the second name is hidden, though the swap mark still shows if there is a spare.
void PlayerUICtr::updateWuqiSelect(const BulletLogic& weapons) {
    const auto nameOf = [](const WeaponCopy* weapon) { return weapon ? weapon->name : std::string{TEXTS::quantou}; };
    const WeaponCopy* weapon = weapons.getCurWeapon();
    find<Label>("wuqi_name").setText(nameOf(weapon));
    find<Label>("wuqi_name_fu").setText(nameOf(weapons.getSpareWeapon())).setVisible(weapon != nullptr);
    find<Sprite>("weaponPicture").setFrame(weapon ? weapon->res : "gameScene_fist.png");
    find("swapMark").setVisible(weapons.getSpareWeapon() != nullptr);
}

// A weapon without a gun_clip, like bare fists, gets the infinity mark in place of the figures.
// For a gun with 12 of 30 rounds in the clip, the label reads "12/30" and the bar stands at 40
// percent.
void PlayerUICtr::updateBulletInfo(const BulletLogic& weapons) {
    const WeaponCopy* weapon = weapons.getCurWeapon();
    const bool isGun = weapon && weapon->gun_clip;
    if (isGun) {
        clipLabel_.setText(formatText("%d/%d", weapon->cur_gun_clip, *weapon->gun_clip));
        find<Progress>("bulletBar").setPercent(100.0 * weapon->cur_gun_clip / *weapon->gun_clip);
        poolLabel_.setText(std::to_string(weapons.roundsInPool(*weapon)));
    }
    clipLabel_.setVisible(isGun);
    poolLabel_.setVisible(isGun);
    find("roundMark").setVisible(isGun);
    find("infinity").setVisible(!isGun);
    // Ends the display that showChangeBulletting began; the clip count and the infinity mark have
    // been set afresh above.
    find("changeBulletting").setVisible(false);
}

// Only the clip count gives way to the infinity mark; the pool's figure stays as it was. Nothing
// is put back here when the time is up: that takes a call of updateBulletInfo.
void PlayerUICtr::showChangeBulletting(double seconds, std::function<void()> onReloaded) {
    find<Label>("changeBulletting").setText(std::string{TEXTS::change_bulletting}).setVisible(true);
    clipLabel_.setVisible(false);
    find("infinity").setVisible(true);
    after(seconds, std::move(onReloaded));
}

void PlayerUICtr::showBulletIsEmpty() {
    // One notice at a time. This relies on the handle turning empty when the notice removes itself
    // after a second.
    if (emptyNotice_) {
        return;
    }
    Node& notice = add<Sprite>("#gameScene_zidanTiao.png").setPosition({size().width / 2, kNoticeHeight});
    notice.add<Label>(std::string{TEXTS::bulletIsEmpty}, TextStyle{.size = 36, .outline = 3})
        .setPosition(notice.size().centre());
    notice.run(act::sequence(act::delay(kNoticeSeconds), act::removeSelf()));
    emptyNotice_ = notice;
}

void PlayerUICtr::showYaoDiao(const BeltCooldowns& cooldowns) {
    const std::vector<ItemStack>& belt = member_.survivor().getBeltData();
    if (belt.empty()) {
        return;
    }
    // The HUD is shared by all the pages, so this also closes a belt that another member's page
    // has opened.
    hud_.removeChild(BeltPopUp::kName);
    hud_.addAt<BeltPopUp>(kTopZ, context_.game.tables(), belt, cooldowns,
                          [this](std::size_t index) { startAiming(index); });
}

// The distance is checked first, so an item that has one is aimed with show even if it is meant
// for a member. An item with neither property starts nothing.
void PlayerUICtr::startAiming(std::size_t beltIndex) {
    RoleData& survivor = member_.survivor();
    // The slot is looked up when the player chooses, not when the pop-up opens, and `at` throws if
    // the index is no longer in the belt.
    const ItemRow& item = context_.game.tables().GItemData.at(survivor.getBeltData().at(beltIndex).id);
    if (item.use_distance) {
        aiming_.show(survivor, item, beltIndex);
    } else if (item.use_aims == UseAims::member) {
        aiming_.showTarget(survivor, item, beltIndex);
    }
}

} // namespace tolvane
