#pragma once

#include "rules/save/WorldRecords.h"
#include "screens/map/MapObject.h"

namespace tolvane {

/// An exit: a door, or a road with its signpost and arrows. Its button is "exit_" and the file name of the other map.
class Teleporter : public MapObject {
public:
    Teleporter(Stage& stage, const ExitRecord& exit, bool isDoor);

private:
    void showAsRoad(int direction);
};

} // namespace tolvane
