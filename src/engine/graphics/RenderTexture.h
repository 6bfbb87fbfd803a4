#pragma once

#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace tolvane {

/// A screen-sized sheet of one colour. On every frame its children are drawn into it, each with its own blend, and only
/// then is it laid over the scene; so a child can erase it without erasing the scene.
class RenderTexture : public Node {
public:
    /// `resolution` is in pixels to a design unit. Soft shapes need few.
    RenderTexture(Stage& stage, double resolution);

    void setClearColor(Color color) { clearColor_ = color; }
    [[nodiscard]] Color clearColor() const { return clearColor_; }

protected:
    void drawTree(const Brush& brush) override;

private:
    Size pixels_;
    Texture texture_;
    Color clearColor_ = kTransparent;
};

} // namespace tolvane
