#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

// The colours of the interface kit, for what is made or recoloured in code.

namespace tolvane {

inline constexpr Color kBone{0xea, 0xdf, 0xc3};
inline constexpr Color kGlow{0xff, 0xe0, 0x8a};
/// A figure that falls short.
inline constexpr Color kShortRed{0xff, 0x4a, 0x38};

/// Light, outlined text that reads on any ground.
[[nodiscard]] inline TextStyle outlinedText(int size, Color color = kBone, Align align = Align::left) {
    return {.size = size, .color = color, .outline = 3, .align = align};
}

/// Greys a control that can't be used, and dims it too: greyed amber alone is the brightest thing on a screen.
inline Node& showUsable(Sprite& control, bool isUsable) {
    constexpr Color kDimmed{0x8a, 0x90, 0x8c};
    return control.setGrey(!isUsable).setTint(isUsable ? kWhite : kDimmed);
}

} // namespace tolvane
