#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

/// The residence: who lives at the campsite, how many more could, and the beds in which the party sleeps.
/// It saves the game when it opens, when it closes and after an upgrade.
class ResidenceLayer : public Screen {
public:
    ResidenceLayer(Stage& stage, Context& context);

private:
    void setHours(int hours);
    void showPeople();
    void showLevelAndSave();
    void fallAsleep();
    void wakeUp();

    int hours_ = 0;
};

} // namespace tolvane
