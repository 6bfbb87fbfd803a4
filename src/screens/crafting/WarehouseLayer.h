#pragma once

#include "screens/crafting/TransferLayer.h"

namespace tolvane {

/// Moves stacks between the pack and the warehouse, and offers the warehouse's upgrade. Closing it saves.
class WarehouseLayer : public TransferLayer {
public:
    WarehouseLayer(Stage& stage, Context& context);

private:
    void putIn(const ItemStack& stack) override;
    void showFigures() override;
};

} // namespace tolvane
