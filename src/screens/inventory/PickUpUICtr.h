#pragma once

#include "rules/save/WorldRecords.h"
#include "screens/inventory/DetailHost.h"
#include "screens/inventory/ItemGrid.h"

namespace tolvane {

class Game;
class PageView;

/// Keeps the two grids of the loot screen in step with the loot list and the pack.
class PickUpUICtr : public UIReceiver {
public:
    PickUpUICtr(Context& context, Node& root, LootList& loot, const ItemGrid::TouchHandler& onLootTouch,
                ItemGrid::TouchHandler onPackTouch);

    void handleMessage(const UITelegram& telegram) override;

private:
    void buildLootPages(PageView& pages, const ItemGrid::TouchHandler& onTouch);
    void showLoot(std::size_t index);
    void showPack();

    Game& game_;
    Node& root_;
    LootList& loot_;
    DetailHost details_;
    ItemGrid& packGrid_;
    std::vector<ItemCell*> slots_; ///< by position in the list
};

} // namespace tolvane
