#pragma once

#include "screens/inventory/SlotPanel.h"

namespace tolvane {

class RoleData;

/// The backpack's survivor pages: portrait, worn slots and needs.
class RoleUICtr : public SlotPanel {
public:
    /// Adds a page for each member to "rolePage".
    RoleUICtr(Context& context, Node& root, OperationHandler onOperation);

    void handleMessage(const UITelegram& telegram) override;

private:
    void showWorn(const RoleData& member);
    void showVitals(const RoleData& member);

    std::vector<Node*> pages_; ///< by position in the party
};

} // namespace tolvane
