/*
 * Renders its subtree into a texture of its own and stamps that onto its area, but does neither
 * while the stage finds it covered.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

namespace tolvane {

RenderTexture::RenderTexture(Stage& stage, double resolution)
    : Node(stage), pixels_{std::ceil(kScreenSize.width * resolution), std::ceil(kScreenSize.height * resolution)} {
    setSize(kScreenSize);
}

void RenderTexture::drawTree(const Brush& brush) {
    if (!stage().isUncovered(*this)) {
        return;
    }
    Renderer& renderer = brush.renderer();
    // The children get a new brush, so the outer brush takes effect just once, in the stamp.
    renderer.drawInto(texture_, pixels_, clearColor_, [&] { Node::drawTree(Brush{renderer}); });
    brush.stamp(texture_, {0, 0, pixels_.width, pixels_.height}, area());
}

} // namespace tolvane
