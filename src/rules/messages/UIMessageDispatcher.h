#pragma once

#include "rules/messages/UIEntityManager.h"

namespace tolvane {

/// The bus to the screens' controllers: `dispatchMessage(receivers::MapUICtr, func::updatMapTime{})`.
class UIMessageDispatcher {
public:
    explicit UIMessageDispatcher(const UIEntityManager& registry) : registry_(registry) {}

    /// Delivers at once. Without such a receiver it prints a warning, which is normal outside the receiver's scene.
    void dispatchMessage(std::string_view receiverName, UIMessage msg) const;

private:
    const UIEntityManager& registry_;
};

} // namespace tolvane
