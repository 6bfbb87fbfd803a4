#include "screens/map/MapUICtr.h"

#include "engine/graphics/Label.h"
#include "rules/Game.h"
#include "rules/world/MapNames.h"
#include "screens/common/Rain.h"
#include "screens/map/ConfirmLayer.h"

namespace tolvane {
namespace {

constexpr ConfirmLook kWalkLook{"yidong.png", "yidong1.png", {}};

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
        const auto fill = [&panel](std::string_view bar, double value, double full) {
            panel.find<ProgressBar>(bar).setPercent(value / full * 100);
        };
        const RoleAttributes& role = member.getAttribute();
        panel.find<Label>("name").setText(role.name);
        fill("bloodBar", role.hp, role.fullhp);
        fill("waterBar", role.water, role.fullwater);
        fill("footBar", role.food, role.fullfood);
        fill("moodBar", role.mood, role.fullmood);
    }
}

void MapUICtr::updateMapTime() {
    dial_.redraw();
    // Asking is what brings the weather up to date, so it is done indoors too.
    const bool isRaining = game_.clock().isRainning();
    showRain(*rootNode_.parent(), isRaining && !isInRoom_);
}

} // namespace tolvane
