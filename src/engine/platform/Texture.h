#pragma once

#include "engine/platform/Pixels.h"

#include <functional>
#include <memory>

struct SDL_Texture;

namespace tolvane {

/// A picture for the renderer. Its pixels are made only when it is first drawn, so a game that is played without being
/// drawn decodes nothing. A texture must not outlive the renderer that drew it.
class Texture {
public:
    /// Makes the pixels, perhaps on another thread.
    using Source = std::function<Pixels()>;

    /// A texture without a source is one to draw into.
    explicit Texture(Source source = {}) : source_(std::move(source)) {}

    /// The same picture in grey.
    [[nodiscard]] Texture& greyed();

    /// Frees the memory of a texture that hasn't been drawn for several calls of this. It comes back when it is needed.
    void age();

private:
    friend class Renderer;

    Source source_;
    std::shared_ptr<SDL_Texture> uploaded_;
    Size size_;
    bool isOpaque_ = false;
    int age_ = 0;
    std::unique_ptr<Texture> greyed_;
};

} // namespace tolvane
