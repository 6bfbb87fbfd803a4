#pragma once

#include "screens/inventory/BeltUICtr.h"
#include "screens/inventory/DetailHost.h"
#include "screens/inventory/PackSelectUICtr.h"
#include "screens/inventory/PackUICtr.h"
#include "screens/inventory/PropertyUICtr.h"
#include "screens/inventory/RoleUICtr.h"

namespace tolvane {

/// Owns the backpack's panels, which hear from the screen and from each other only over the UI bus, and hosts their
/// detail pop-up.
class BackpackUICtr : public DetailHost {
public:
    BackpackUICtr(Context& context, Node& root, const SlotPanel::OperationHandler& onOperation);

    [[nodiscard]] PackSelectUICtr& picker() { return picker_; }

private:
    PropertyUICtr properties_;
    RoleUICtr roles_;
    PackUICtr pack_;
    BeltUICtr belt_;
    PackSelectUICtr picker_;
};

} // namespace tolvane
