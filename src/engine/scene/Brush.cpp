/*
 * Carries drawing from a node's space to the renderer's: corners go through `transform_`, and
 * colours are multiplied by `tint_`. `within` makes a changed copy for an inner space, so the
 * outer brush stays as it was. The clip, by contrast, is held by the renderer and shared by the
 * brushes that draw with it.
 */
#include "engine/scene/Brush.h"

#include <array>

namespace tolvane {

Brush Brush::within(const Transform& inner, Color tint) const {
    Brush brush = *this;
    brush.transform_ = transform_ * inner;
    brush.tint_ = tint_ * tint;
    return brush;
}

void Brush::clipped(const Rect& area, const std::function<void()>& draw) const {
    // This is a copy, since `setClip` changes what `clip` refers to; it is put back below so that
    // later drawing isn't cut to `inner`.
    const auto outer = renderer_.clip();
    const Rect inner = intersection(renderer_.visibleArea(), transform_.around(area));
    if (inner.width == 0 || inner.height == 0) {
        return;
    }
    renderer_.setClip(inner);
    draw();
    renderer_.setClip(outer);
}

void Brush::stamp(Texture& texture, const Rect& texels, const Rect& area, Blend blend) const {
    if (!transform_.around(area).overlaps(renderer_.visibleArea())) {
        return;
    }
    // Here y grows upwards but texel y downwards, so the top of `area` takes `texels.y`; pairing
    // them otherwise would flip the picture.
    const std::array<Vertex, 4> corners{{{transform_({area.x, area.top()}), {texels.x, texels.y}},
                                         {transform_({area.right(), area.top()}), {texels.right(), texels.y}},
                                         {transform_({area.right(), area.y}), {texels.right(), texels.top()}},
                                         {transform_({area.x, area.y}), {texels.x, texels.top()}}}};
    renderer_.fill(corners, &texture, tint_, blend);
}

void Brush::fill(std::vector<Vertex> polygon, Texture* texture, Color color) const {
    for (Vertex& corner : polygon) {
        corner.position = transform_(corner.position);
    }
    renderer_.fill(polygon, texture, tint_ * color);
}

void Brush::fill(const Rect& area, Color color) const {
    fill({{{area.x, area.top()}}, {{area.right(), area.top()}}, {{area.right(), area.y}}, {{area.x, area.y}}}, nullptr,
         color);
}

} // namespace tolvane
