#pragma once

#include "screens/crafting/StagingLayer.h"

namespace tolvane {

/// Turns weapons and gear from the pack into the defence post's weapon points.
class WeaStorageLayer : public StagingLayer {
public:
    WeaStorageLayer(Stage& stage, Context& context, std::function<void()> onClosed);

private:
    void showFigures() override;
};

} // namespace tolvane
