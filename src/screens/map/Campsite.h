#pragma once

#include "screens/map/MapObject.h"

namespace tolvane {

/// A way into the campsite. Its button is "campsite".
class Campsite : public MapObject {
public:
    explicit Campsite(Stage& stage) : MapObject(stage, "campsite", kEntranceFrame, kEnterLook) {
        showAsEntrance("jidi_anniu");
    }
};

} // namespace tolvane
