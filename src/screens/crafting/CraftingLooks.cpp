/*
 * Turns crafting data into what the player sees: names and picture frames of buildings, coloured
 * stock figures and the reasons for a refusal. The functions keep no state, and the formats are
 * filled in on each call.
 */
#include "screens/crafting/CraftingLooks.h"

#include "rules/Texts.h"
#include "screens/common/Palette.h"

#include <stdexcept>

namespace tolvane {
namespace {

/// Two formats, which take the level.
struct BuildingLook {
    std::string_view name;
    std::string_view picture;
};

BuildingLook lookOf(Building building) {
    switch (building) {
    case Building::kitchen:
        return {TEXTS::kitchen_name, "chufang%d.png"};
    case Building::workshop:
        return {TEXTS::work_name, "gongfang%d.png"};
    case Building::residence:
        return {TEXTS::residence_name, "compsite_ware_zhuzhai%d.png"};
    case Building::defense:
        return {TEXTS::defense_name, "compsite_ware_fangyuta%d.png"};
    case Building::warehouse:
        return {TEXTS::wareHouse_name, "compsite_ware_cangku%d.png"};
    case Building::carport:
        break;
    }
    // Both buildingName and buildingPicture go through here, so either throws for the carport.
    throw std::invalid_argument("the carport has no level");
}

} // namespace

std::string buildingName(Building building, int level) {
    return formatText(lookOf(building).name, level);
}

std::string buildingPicture(Building building, int level) {
    // The kitchen at level 2 gives "chufang2.png".
    return formatText(lookOf(building).picture, level);
}

void showStock(Label& label, int stock, int need) {
    // A stock equal to the need is enough: 3/3 is drawn in kBone and 2/3 in kShortRed.
    label.setText(formatText("%d/%d", stock, need)).setColor(stock < need ? kShortRed : kBone);
}

std::string_view describe(MakeRefusal refusal) {
    switch (refusal) {
    case MakeRefusal::materials:
        return TEXTS::materialIsNotFull;
    case MakeRefusal::idlePeople:
        return TEXTS::make_no_idle_people;
    case MakeRefusal::packRoom:
        return TEXTS::backpack_is_full;
    case MakeRefusal::queueRoom:
        return TEXTS::make_queueFull;
    case MakeRefusal::notDone:
        break;
    }
    // This text answers notDone, and would also answer a refusal without a case of its own.
    return TEXTS::make_ing;
}

} // namespace tolvane
