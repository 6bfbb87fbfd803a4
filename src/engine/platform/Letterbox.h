#pragma once

#include "base/Geometry.h"

namespace tolvane {

/// Where the design area is shown on an output that may not have its proportions: the largest rectangle of the design's
/// proportions that fits, centred, with dark bars beside or above it. Its edges fall on whole units, so that it lines
/// up with the pixels. The window uses it for the mouse, in points, and the renderer for drawing, in pixels.
///
/// Measured in the output's units from its top left corner, y downwards, as the output counts.
struct Letterbox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    /// An output of the design's proportions, give or take the rounding, is filled without bars.
    [[nodiscard]] static Letterbox fitting(Size output);

    constexpr bool operator==(const Letterbox&) const = default;

    /// Where a point of the design area is shown.
    [[nodiscard]] Vec2 toOutput(Vec2 design) const;

    /// Whether the output shows the design area at this point, rather than a bar. Points count as the top left corner
    /// of a pixel, so the right and bottom edges belong to the bars.
    [[nodiscard]] bool shows(Vec2 point) const;

    /// The design point shown at this point of the output. A point on a bar gives the nearest point of the edge;
    /// an output with nothing shown gives the centre.
    [[nodiscard]] Vec2 toDesign(Vec2 point) const;
};

} // namespace tolvane
