#pragma once

#include "engine/scene/Node.h"
#include "rules/messages/UIMessage.h"

namespace tolvane {

struct Tables;

/// The items on a member's belt, laid out to choose one. A touch beside them closes it.
class BeltPopUp : public Node {
public:
    /// Of whatever covers the fight's HUD for a while: this, or the retreat's countdown.
    static constexpr const char* kName = "yaodaoLayout";

    /// `cooldowns` are the member's own, and go on running. `onChosen` gets a position on the belt.
    BeltPopUp(Stage& stage, const Tables& tables, const std::vector<ItemStack>& belt, const BeltCooldowns& cooldowns,
              const std::function<void(std::size_t)>& onChosen);
};

} // namespace tolvane
