#pragma once

#include "screens/common/Screen.h"
#include "screens/common/SlideBarCtp.h"

namespace tolvane {

/// A pop-up that asks for one number, and hands it to the callback if the player confirms.
class ItemSlideSelectCtp : public Screen {
public:
    ItemSlideSelectCtp(Stage& stage, Context& context, int min, int max, std::function<void(int)> callback);

private:
    SlideBarCtp slider_;
};

} // namespace tolvane
