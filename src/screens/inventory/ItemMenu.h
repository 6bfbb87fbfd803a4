#pragma once

#include "engine/ui/Panel.h"
#include "rules/messages/UIMessage.h"

namespace tolvane {

/// A row of buttons above a tapped slot, each named after its operation ("Pack-Use"). It takes every touch on the
/// screen, and closes after one of them.
class ItemMenu : public Panel {
public:
    /// When a button acts. The background closes the menu at the other end of a touch.
    enum class Trigger { release, press };

    ItemMenu(Stage& stage, const func::itemOperation& slot, const std::vector<ItemOperation>& operations,
             Trigger trigger = Trigger::release);
};

} // namespace tolvane
