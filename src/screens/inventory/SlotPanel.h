#pragma once

#include "screens/inventory/SlotGesture.h"

namespace tolvane {

class Game;

/// What the backpack's three panels of slots have in common: a hold on a slot asks for the detail pop-up, and a tap
/// sends the panel itself an `itemOperation`, which it answers with its menu.
class SlotPanel : public UIReceiver {
public:
    using OperationHandler = std::function<void(const ItemOperationRequest&)>;

    SlotPanel(const SlotPanel&) = delete;
    SlotPanel& operator=(const SlotPanel&) = delete;

protected:
    /// Registers the panel under `name`, for as long as the backpack's layout `root` lasts.
    SlotPanel(Context& context, Node& root, std::string_view name, OperationHandler onOperation);

    [[nodiscard]] Game& game() const { return game_; }
    [[nodiscard]] Node& root() const { return root_; }

    void slotTouched(const Node& slot, const std::optional<ItemStack>& record, std::size_t index, const Touch& touch);

private:
    Game& game_;
    Node& root_;
    std::string_view name_;
    OperationHandler onOperation_;
    SlotGesture gesture_;
};

} // namespace tolvane
