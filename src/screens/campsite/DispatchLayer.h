#pragma once

#include "engine/ui/ListView.h"
#include "rules/save/CampRecords.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// The list of running expeditions, from which those that are due are settled and new ones set up.
class DispatchLayer : public Screen {
public:
    DispatchLayer(Stage& stage, Context& context);

private:
    void setUpExpedition();
    void addRow(const ExpeditionRecord& expedition);
    void showWhetherEmpty();

    ListView& list_;
};

} // namespace tolvane
