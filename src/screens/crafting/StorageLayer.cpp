/*
 * Opens the staging screen on the kitchen and shows its food and water against their caps.
 */
#include "screens/crafting/StorageLayer.h"

#include "rules/Game.h"

namespace tolvane {

StorageLayer::StorageLayer(Stage& stage, Context& context, std::function<void()> onClosed)
    : StagingLayer(stage, context, "csd/StorageLayer.csb", Staging::Target::kitchen, std::move(onClosed)) {
    // This ends in the virtual showFigures, which the base constructor could not yet reach in this
    // class.
    showStaging();
}

void StorageLayer::showFigures() {
    const KitchenRecord& kitchen = game().data().kitMakeQueue;
    showPoints("foodText", "foodBar", kitchen.storageFood, kitchenCap(game()).food);
    showPoints("waterText", "waterBar", kitchen.storageWater, kitchenCap(game()).water);
}

} // namespace tolvane
