/*
 * Writes the selected survivor's attributes into the labels of the layout whenever an
 * updateProperty message arrives, and ignores other messages. Construction only registers the
 * receiver and fills no label. Attack and defence carry the bonus of the worn equipment beside
 * them, while the other figures go through the same helper without one.
 */
#include "screens/inventory/PropertyUICtr.h"

#include "engine/graphics/Label.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/party/Wearing.h"

namespace tolvane {

PropertyUICtr::PropertyUICtr(Game& game, Node& root) : game_(game), root_(root) {
    game.uiRegistry().registerEntity(*this, receivers::PropertyUICtr, root.lifeline());
}

void PropertyUICtr::handleMessage(const UITelegram& telegram) {
    if (!telegram.as<func::updateProperty>()) {
        return;
    }
    const RoleData& member = game_.party().getCurSelectRole();
    const RoleAttributes& role = member.getAttribute();
    const WornBonus bonus = wornBonus(game_.tables(), member.getWearEquipmentData());
    root_.find<Label>("rolename").setText(role.name);
    show("attactValue", role.attack, bonus.attack);
    show("defenseValue", role.defense, bonus.defense);
    show("powerValue", role.str);
    show("agilityValue", role.agile);
    show("witValue", role.inte);
    show("speedValue", role.speed);
    show("observeValue", role.observed);
}

void PropertyUICtr::show(const std::string& name, int value, std::optional<int> bonus) {
    const Label& figure = root_.find<Label>(name).setText(formatText("%d", value));
    // The figure's text is set first, because its right edge, where the bonus label is put,
    // depends on it. Without a bonus the label is emptied, but a bonus of 0 still reads "+0".
    root_.find<Label>(name + "1")
        .setText(bonus ? formatText("+%d", *bonus) : "")
        .setPosition({figure.bounds().right(), figure.position().y});
}

} // namespace tolvane
