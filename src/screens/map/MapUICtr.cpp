#include "screens/map/MapUICtr.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Progress.h"
#include "engine/scene/Actions.h"
#include "rules/Game.h"
#include "rules/world/MapNames.h"
#include "screens/common/Rain.h"
#include "screens/map/ConfirmLayer.h"

namespace tolvane {
namespace {

constexpr ConfirmLook kWalkLook{"yidong.png", "yidong1.png", {}};
constexpr std::string_view kTrough = "ui_trough.png";
constexpr std::string_view kDangerTrough = "ui_trough_danger.png";
/// The danger trough breathes, slowly enough not to call for more than a glance.
constexpr double kBreathSeconds = 0.8;
constexpr Color kBreathedOut{0x80, 0x80, 0x80};

void fill(ProgressBar& bar, double value, double full) {
    bar.setPercent(value / full * 100);
}

/// For hunger and thirst, which cost health for as long as they are empty: then the trough turns Danger red.
void fillDraining(ProgressBar& bar, double value, double full) {
    fill(bar, value, full);
    auto& trough = dynamic_cast<Sprite&>(*bar.parent());
    const bool isDraining = value <= 0;
    if (isDraining == (trough.frameName() == kDangerTrough)) {
        return;
    }
    trough.setFrame(isDraining ? kDangerTrough : kTrough);
    trough.stopActions();
    trough.setTint(kWhite);
    if (isDraining) {
        trough.run(act::forever(
            act::sequence(act::tintTo(kBreathSeconds, kBreathedOut), act::tintTo(kBreathSeconds, kWhite))));
    }
}

} // namespace

MapUICtr::MapUICtr(Game& game, Node& rootNode)
    : game_(game), rootNode_(rootNode), dial_(rootNode, game), isInRoom_(isInRoom(game.mapEvents().curMapName())) {
    updateMapTime();
    game_.uiRegistry().registerEntity(*this, receivers::MapUICtr, rootNode_.lifeline());
}

void MapUICtr::handleMessage(const UITelegram& telegram) {
    const UIMessage& msg = telegram.msg;
    if (std::holds_alternative<func::updateRolePanel>(msg) || std::holds_alternative<func::updateRoleProperty>(msg)) {
        updateRolePanel();
    } else if (std::holds_alternative<func::updatMapTime>(msg)) {
        updateMapTime();
    } else if (const auto* question = std::get_if<func::showMoveOkBtn>(&msg)) {
        ConfirmLayer::ask(rootNode_, kWalkLook, {.foot = question->pos, .head = question->under}, question->callback);
    }
}

void MapUICtr::updateRolePanel() {
    for (const RoleData& member : game_.party().getFightRoleData()) {
        const Node& panel = rootNode_.find("PlayerPanel" + std::to_string(member.position() + 1));
        const RoleAttributes& role = member.getAttribute();
        panel.find<Label>("name").setText(role.name);
        // Greyed as a fallen member is in a fight.
        panel.find<Sprite>("head").setGrey(role.hp <= 0);
        fill(panel.find<ProgressBar>("bloodBar"), role.hp, role.fullhp);
        fillDraining(panel.find<ProgressBar>("waterBar"), role.water, role.fullwater);
        fillDraining(panel.find<ProgressBar>("footBar"), role.food, role.fullfood);
        fill(panel.find<ProgressBar>("moodBar"), role.mood, role.fullmood);
    }
}

void MapUICtr::updateMapTime() {
    dial_.redraw();
    // Asking is what brings the weather up to date, so it is done indoors too.
    const bool isRaining = game_.clock().isRainning();
    showRain(*rootNode_.parent(), isRaining && !isInRoom_);
}

} // namespace tolvane
