/*
 * Opens the staging screen on the weapons target and shows the defence's weapon points against
 * their cap in a single bar.
 */
#include "screens/crafting/WeaStorageLayer.h"

#include "rules/Game.h"

namespace tolvane {

WeaStorageLayer::WeaStorageLayer(Stage& stage, Context& context, std::function<void()> onClosed)
    : StagingLayer(stage, context, "csd/weaponStorage.csb", Staging::Target::weapons, std::move(onClosed)) {
    showStaging();
}

void WeaStorageLayer::showFigures() {
    showPoints("weaponText", "weaponBar", game().data().defenseData.weaponValue, weaponCap(game()));
}

} // namespace tolvane
