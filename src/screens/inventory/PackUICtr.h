#pragma once

#include "screens/inventory/SlotPanel.h"

namespace tolvane {

class ItemGrid;

/// The backpack's grid of the pack, with the count of its stacks.
class PackUICtr : public SlotPanel {
public:
    PackUICtr(Context& context, Node& root, OperationHandler onOperation);

    void handleMessage(const UITelegram& telegram) override;

private:
    void showData();

    ItemGrid& grid_;
};

} // namespace tolvane
