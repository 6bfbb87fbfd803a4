#pragma once

#include "screens/inventory/SlotPanel.h"

namespace tolvane {

class PageView;

/// The backpack's row of belt cells, on as many pages as the worn belt needs. It is empty until the first
/// `refreshItem`, which comes when the screen has chosen its survivor.
class BeltUICtr : public SlotPanel {
public:
    BeltUICtr(Context& context, Node& root, OperationHandler onOperation);

    void handleMessage(const UITelegram& telegram) override;

private:
    void rebuild();
    void showPageNumber();

    PageView& view_;
};

} // namespace tolvane
