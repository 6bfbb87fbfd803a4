#pragma once

#include "rules/tables/WorldRows.h"
#include "rules/world/Gathering.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// The screen of a collection point, where the party gathers by hand, with a tool or with a container.
class CollectLayer : public Screen {
public:
    /// Works on the map's own record of the point.
    CollectLayer(Stage& stage, Context& context, CollectRecord& point);

private:
    void refresh();
    void refreshTool(int tool);
    /// Marks the tool, and shows what a gathering with it takes and gives.
    void select(int tool);
    void showYield(const std::optional<CollectionTool>& tool);
    void startGathering();
    void finishGathering();

    CollectRecord& point_;
    const CollectionRow& row_;
    Node& marker_;
    int selection_ = kBareHands;
    LootList yield_; ///< what the loot screen works on
};

} // namespace tolvane
