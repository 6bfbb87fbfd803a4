#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

Letterbox Letterbox::fitting(Size output) {
    const bool isWide = output.width * kScreenSize.height >= output.height * kScreenSize.width;
    // A rounded length never passes the side of the output that it is measured along, as that is whole.
    const Size picture = isWide
                             ? Size{std::round(output.height * kScreenSize.width / kScreenSize.height), output.height}
                             : Size{output.width, std::round(output.width * kScreenSize.height / kScreenSize.width)};
    return {std::floor((output.width - picture.width) / 2), std::floor((output.height - picture.height) / 2),
            picture.width, picture.height};
}

Vec2 Letterbox::toOutput(Vec2 design) const {
    return {left + design.x / kScreenSize.width * width, top + (1 - design.y / kScreenSize.height) * height};
}

bool Letterbox::shows(Vec2 point) const {
    return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height;
}

Vec2 Letterbox::toDesign(Vec2 point) const {
    // A minimised window shows nothing, and a touch that ends there ends in the middle.
    if (width <= 0 || height <= 0) {
        return kScreenCentre;
    }
    return {std::clamp((point.x - left) / width, 0.0, 1.0) * kScreenSize.width,
            std::clamp(1 - (point.y - top) / height, 0.0, 1.0) * kScreenSize.height};
}

} // namespace tolvane
