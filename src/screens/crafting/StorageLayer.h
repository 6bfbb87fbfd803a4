#pragma once

#include "screens/crafting/StagingLayer.h"

namespace tolvane {

/// Turns food and drink from the pack into the kitchen's store, which expeditions draw on.
class StorageLayer : public StagingLayer {
public:
    StorageLayer(Stage& stage, Context& context, std::function<void()> onClosed);

private:
    void showFigures() override;
};

} // namespace tolvane
