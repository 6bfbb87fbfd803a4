/*
 * Ties a slider to a confirm and a close button; closing passes no number on.
 */
#include "screens/common/ItemSlideSelectCtp.h"

namespace tolvane {

ItemSlideSelectCtp::ItemSlideSelectCtp(Stage& stage, Context& context, int min, int max,
                                       std::function<void(int)> callback)
    : Screen(stage, context, "csd/itemSelectNum.csb"),
      slider_(layout(), {"subtractBtn", "addBtn", "panel", "sliderBg", "sliderIcon", "text", "sliderFill"}) {
    slider_.setMin_Max(min, max);
    onClick("closeBtn", [this] { close(); });
    onClick("okBtn", [this, callback = std::move(callback)] {
        // The value is read and handed over before close, while this pop-up and its slider are
        // sure to exist.
        callback(slider_.curNumValue());
        close();
    });
}

} // namespace tolvane
