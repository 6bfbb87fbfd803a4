#pragma once

#include "screens/common/Screen.h"

namespace tolvane {

/// The defence post: its defenders and its weapon points against the limits of its level. It never saves.
class DefenseLayer : public Screen {
public:
    DefenseLayer(Stage& stage, Context& context);

private:
    void refresh();
    void showTally(const std::string& place, int count);
    void pickDefenders();
};

} // namespace tolvane
