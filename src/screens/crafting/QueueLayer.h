#pragma once

#include "rules/save/CampRecords.h"
#include "rules/tables/CampRows.h"
#include "screens/common/Screen.h"

namespace tolvane {

class PageView;

/// The make queue of the kitchen or the workshop, where finished things are collected and the building is upgraded.
/// Its slots are named "slot1" onwards.
class QueueLayer : public Screen {
public:
    /// It takes the place of `queneLayer`, which is hidden until it closes.
    QueueLayer(Stage& stage, Context& context, Node& queneLayer, Building building, std::function<void()> onClosed);

private:
    void buildPages();
    [[nodiscard]] std::unique_ptr<Node> makeSlot(const MakeQueueEntry& entry) const;
    void showPageNumber();
    void collect(std::size_t position);

    Building building_;
    PageView& pages_;
};

} // namespace tolvane
