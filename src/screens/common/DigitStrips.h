#pragma once

#include "engine/graphics/DigitLabel.h"

namespace tolvane {

inline constexpr DigitStrip kCountDigits{"common/num1.png", {20, 27}, '/'};
/// Its "/" is drawn as the unit of distance.
inline constexpr DigitStrip kDistanceDigits{"common/num5.png", {20, 27}, '/'};
/// Its "/" is drawn as a multiplication sign.
inline constexpr DigitStrip kDefenceDigits{"common/num6.png", {27, 38}, '/'};
inline constexpr DigitStrip kClipDigits{"common/danjiashu.png", {11, 19}, '/'};
inline constexpr DigitStrip kAmmunitionDigits{"common/zidanzongshu.png", {14, 24}, '0'};
inline constexpr DigitStrip kGameOverDigits{"common/over_num.png", {189, 300}, '0'};

/// Shows a count in the lower right corner of an item's icon, in the child "text", which is made the first time.
DigitLabel& showCount(Node& icon, int count);

} // namespace tolvane
