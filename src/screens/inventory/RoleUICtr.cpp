/*
 * Builds a page for each fighting member and redraws its parts when messages come in. The
 * constructor collects the pages in the order of getFightRoleData, and the two show methods pick
 * one by the member's position. Messages concern the currently selected member: they refresh the
 * name and needs, refresh the worn slots, or open the item menu. The last kind starts here too,
 * since a tap on a slot goes through SlotPanel and returns as an itemOperation.
 */
#include "screens/inventory/RoleUICtr.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Progress.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/party/Wearing.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/GDefine.h"
#include "screens/inventory/ItemMenu.h"

namespace tolvane {

RoleUICtr::RoleUICtr(Context& context, Node& root, OperationHandler onOperation)
    : SlotPanel(context, root, receivers::RoleUICtr, std::move(onOperation)) {
    for (const RoleData& member : game().party().getFightRoleData()) {
        Node& page = root.find<PageView>("rolePage").addPage();
        page.setName("roleInfoPage" + std::to_string(member.position() + 1)).add<Layout>("csd/RoleLayer.csb");
        // Must come before showWorn and showVitals, which look the page up here. The member at
        // position 2 needs the third entry, so list order and positions have to agree.
        pages_.push_back(&page);
        for (std::size_t index = 0; index < WearSlot::count; ++index) {
            Node& slot = page.find(GDefine::weaponItemIndexName[index]);
            slot.onTouch([this, &slot, index](const Touch& touch) {
                // The piece is looked up at each touch instead of being captured, so a change of
                // equipment needs no new handler. It is the selected member's piece, whichever
                // page the slot is on.
                slotTouched(slot, game().party().getCurSelectRole().getWearEquipmentData()[index], index, touch);
            });
        }
        // All pages are filled now, since a drag shows the next one before it is turned to.
        showWorn(member);
        showVitals(member);
    }
}

void RoleUICtr::showWorn(const RoleData& member) {
    const WornEquipment& worn = member.getWearEquipmentData();
    for (std::size_t index = 0; index < WearSlot::count; ++index) {
        // The empty slot's own frame is the default, so a piece that was taken off vanishes at the
        // next call.
        std::string_view frame = GDefine::weaponItemIndexOriginName[index];
        if (const auto& piece = worn[index]) {
            frame = G_GET_ATTR(game().tables(), *piece, &GoodsRow::res);
        }
        pages_[member.position()]->find<Sprite>(GDefine::weaponItemIndexName[index]).setFrame(frame);
    }
    // Also on opening, so that a page looks the same before and after its first change.
    if (isSecondHandClosed(game().tables(), worn)) {
        // Has to follow the loop, which has just given this slot its ordinary frame.
        pages_[member.position()]
            ->find<Sprite>(GDefine::weaponItemIndexName[WearSlot::weapon2])
            .setFrame("common_guanbi.png");
    }
}

void RoleUICtr::showVitals(const RoleData& member) {
    const Node& page = *pages_[member.position()];
    const auto show = [&page](const std::string& need, double value, double full) {
        page.find<Label>(need + "Value").setText(formatText("%d/%d", value, full));
        // The parameters are doubles so that the division keeps its fraction: 30 of 40 fills 75 %,
        // where whole numbers would give 0.
        page.find<ProgressBar>(need + "Bar").setPercent(value / full * 100);
    };
    const RoleAttributes& role = member.getAttribute();
    show("life", role.hp, role.fullhp);
    show("satiety", role.food, role.fullfood);
    show("water", role.water, role.fullwater);
    show("mood", role.mood, role.fullmood);
    page.find<Sprite>("playerPic").setFrame(role.res);
}

void RoleUICtr::handleMessage(const UITelegram& telegram) {
    const RoleData& member = game().party().getCurSelectRole();
    if (telegram.as<func::updateRolePanel>()) {
        // Looked up from the root and not from a page: one label follows the selection.
        root().find<Label>("rolename").setText(member.getAttribute().name);
        showVitals(member);
    } else if (telegram.as<func::updateItem>()) {
        showWorn(member);
    } else if (const auto* slot = telegram.as<func::itemOperation>()) {
        root().addAt<ItemMenu>(kTopZ, *slot, std::vector{ItemOperation::RoleDisburden});
    }
}

} // namespace tolvane
