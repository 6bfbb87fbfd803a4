#pragma once

#include "rules/party/ItemOperations.h"
#include "rules/party/Wearing.h"
#include "screens/common/Screen.h"
#include "screens/inventory/BackpackUICtr.h"

namespace tolvane {

/// The screen on which the party eats, drinks and dresses. The survivor on show is the party's current one, on whom
/// every operation acts.
class Backpack : public Screen {
public:
    Backpack(Stage& stage, Context& context);

private:
    void wireTabs();
    void showTab(std::string_view chosen);
    void wireRolePages();
    void selectRoleButton(std::size_t chosen);
    void showMember(std::size_t position);

    void itemOperationCallBack(const ItemOperationRequest& request);
    void putOn(std::size_t packIndex);
    void takeOffSlot(std::size_t slot);
    void putOnBelt(std::size_t packIndex);
    void tell(const WearRefusal& refused) const;
    void tell(const std::optional<LostVessel>& lost) const;
    void send(std::string_view receiver, UIMessage message) const;

    BackpackUICtr controller_;
};

} // namespace tolvane
