#pragma once

#include "rules/camp/Sleep.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// Shows what a sleep did to each member of the party.
class RestInfo : public Screen {
public:
    RestInfo(Stage& stage, Context& context, const Rest& rest);
};

} // namespace tolvane
