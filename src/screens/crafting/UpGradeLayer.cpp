/*
 * Shows what a building's next level costs and brings, and buys it on request. offer is the way
 * in: it opens the dialog only when there is a next level, so the constructor can rely on having a
 * row. The figures are filled in once, on opening, while buy leaves the decision to upgrade and
 * the redrawing of the screen below to the caller's callback.
 */
#include "screens/crafting/UpGradeLayer.h"

#include "engine/graphics/Sprite.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/camp/Upgrade.h"
#include "screens/common/Palette.h"
#include "screens/common/ZOrder.h"
#include "screens/crafting/CraftingLooks.h"

namespace tolvane {
namespace {

// The layout must hold this many icons, named "icon1" to "icon8".
constexpr std::size_t kCostSlots = 8;

// Capacities that the row leaves out read as 0, and a carport gets no text.
std::string whatItUnlocks(const BuildingRow& row) {
    const int level = row.building_lv;
    switch (row.building_typ) {
    case Building::kitchen:
        return formatText(TEXTS::kitchen_upgrade_des, level);
    case Building::workshop:
        return formatText(TEXTS::work_upgrade_des, level);
    case Building::warehouse:
        return formatText(TEXTS::wareHouse_upgrade_des, level, row.warehouse_capacity.value_or(0));
    case Building::residence:
        return formatText(TEXTS::residence_upgrade_des, level, row.max_pop.value_or(0));
    case Building::defense:
        return formatText(TEXTS::defense_upgrade_des, level, row.max_pop.value_or(0), row.weapon_capacity.at(0));
    case Building::carport:
        break;
    }
    return {};
}

// The top level leaves the switch for the last return, where the defence has a wording of its own.
std::string describe(const UpgradeRefusal& refusal, Building building) {
    switch (refusal.reason) {
    case UpgradeRefusal::Reason::materials:
        return std::string{TEXTS::upgrade_material_is_not_enough};
    case UpgradeRefusal::Reason::idlePeople:
        return formatText(TEXTS::upgrade_people_enough, refusal.missingPeople);
    case UpgradeRefusal::Reason::topLevel:
        break;
    }
    return std::string{building == Building::defense ? TEXTS::hightestLevel : TEXTS::upgrade_max_level};
}

} // namespace

void UpGradeLayer::offer(Node& screen, Context& context, Building building, std::function<void()> onUpgraded) {
    // No next row means that the building is at its top, and the player gets a prompt instead of a
    // dialog.
    if (const BuildingRow* next = nextLevelOf(context.game, building)) {
        screen.addAt<UpGradeLayer>(kTopZ, context, *next, std::move(onUpgraded));
    } else {
        GUtils::showPrompt(screen.stage(), describe({UpgradeRefusal::Reason::topLevel}, building));
    }
}

UpGradeLayer::UpGradeLayer(Stage& stage, Context& context, const BuildingRow& nextLevel,
                           std::function<void()> onUpgraded)
    : Screen(stage, context, "csd/upgrade.csb"), building_(nextLevel.building_typ), onUpgraded_(std::move(onUpgraded)) {
    widget<Sprite>("picture").setFrame(buildingPicture(building_, nextLevel.building_lv));
    setText("name", buildingName(building_, nextLevel.building_lv));
    setText("des", whatItUnlocks(nextLevel));
    showCost(costOf(nextLevel));

    const int needed = nextLevel.upmaterial_pop.value_or(0);
    const int idle = game().data().idlePeople;
    // Red marks a real shortage: with 3 needed, 2 idle people show red, but exactly 3 do not.
    widget<Label>("peopleNum").setText(std::to_string(needed)).setColor(idle < needed ? kShortRed : kGlow);
    setText("idlePeople", formatText(TEXTS::residence_idle_people, idle));

    onTap("closeBtn", [this] { close(); });
    onTap("upgrade", [this] { buy(); });
}

void UpGradeLayer::showCost(const std::vector<IdCount>& cost) {
    // The loop covers the unused slots too, so that they get hidden: three materials show "icon1"
    // to "icon3" and hide the other five.
    for (std::size_t i = 0; i < kCostSlots; ++i) {
        auto& slot = widget<Sprite>(formatText("icon%d", i + 1));
        slot.setVisible(i < cost.size());
        if (i < cost.size()) {
            const GoodsRow& material = game().tables().goods(cost[i].id);
            slot.setFrame(material.res);
            slot.find<Label>("caption").setText(material.name);
            showStock(slot.find<Label>("text"), stockOf(game(), material.id, Supply::packAndWarehouse), cost[i].num);
        }
    }
}

void UpGradeLayer::buy() {
    // A refusal leaves the dialog open and skips the callback, so the screen below is not redrawn
    // for nothing.
    if (const auto refusal = upgrade(game(), building_)) {
        showPrompt(describe(*refusal, building_));
        return;
    }
    // The callback runs before close, while the dialog that holds it is still open.
    onUpgraded_();
    showPrompt(TEXTS::upgrade_success);
    close();
}

} // namespace tolvane
