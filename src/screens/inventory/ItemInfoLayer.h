#pragma once

#include "engine/ui/Panel.h"
#include "rules/tables/ItemStack.h"

namespace tolvane {

struct Context;

/// The pop-up that tells all about an item, on a panel as high as its lines need. A touch beside the panel closes it.
class ItemInfoLayer : public Panel {
public:
    ItemInfoLayer(Stage& stage, Context& context, const ItemStack& record);
};

} // namespace tolvane
