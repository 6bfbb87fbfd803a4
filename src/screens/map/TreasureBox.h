#pragma once

#include "rules/save/WorldRecords.h"
#include "screens/map/MapObject.h"

namespace tolvane {

struct Context;

/// A supply box, which goes once it is empty. Its button is "box".
class TreasureBox : public MapObject {
public:
    TreasureBox(Stage& stage, Context& context, TreasureRecord& record);

    /// Shows the search going on, then the loot screen.
    void open();

private:
    void checkDataIfRemoveSelf();

    Context& context_;
    TreasureRecord& record_;
};

} // namespace tolvane
