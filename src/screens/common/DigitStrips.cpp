/*
 * Puts a count on an icon; later calls find the label by its name and change only its text.
 */
#include "screens/common/DigitStrips.h"

namespace tolvane {

DigitLabel& showCount(Node& icon, int count) {
    if (icon.child("text") == nullptr) {
        icon.add<DigitLabel>(kCountDigits)
            .setName("text")
            .setAnchor({1, 0.5})
            .setPosition({icon.size().width - 10, 20});
    }
    return icon.find<DigitLabel>("text").setText(std::to_string(count));
}

} // namespace tolvane
