#pragma once

#include "engine/platform/Renderer.h"
#include "engine/scene/Transform.h"

namespace tolvane {

/// The renderer as one node sees it: in that node's space, and with the tint and opacity that it has inherited.
class Brush {
public:
    explicit Brush(Renderer& renderer) : renderer_(renderer) {}

    [[nodiscard]] Renderer& renderer() const { return renderer_; }

    /// The brush of a space inside this one.
    [[nodiscard]] Brush within(const Transform& inner, Color tint = kWhite) const;

    /// The part of this space that can be seen.
    [[nodiscard]] Rect visibleArea() const { return transform_.inverse().around(renderer_.visibleArea()); }

    /// Keeps what `draw` draws inside `area`.
    void clipped(const Rect& area, const std::function<void()>& draw) const;

    /// Stretches `texels` (y downwards) of the texture over `area`.
    void stamp(Texture& texture, const Rect& texels, const Rect& area, Blend blend = {}) const;

    /// Fills a convex polygon of at most eight corners from the texture or, if that is null, with `color` alone.
    void fill(std::vector<Vertex> polygon, Texture* texture, Color color = kWhite) const;
    void fill(const Rect& area, Color color) const;

private:
    Renderer& renderer_;
    Transform transform_;
    Color tint_;
};

} // namespace tolvane
