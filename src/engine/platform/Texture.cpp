#include "engine/platform/Texture.h"

namespace tolvane {

Texture& Texture::greyed() {
    if (!greyed_) {
        greyed_ = std::make_unique<Texture>([source = source_] {
            Pixels pixels = source();
            pixels.grey();
            return pixels;
        });
    }
    return *greyed_;
}

void Texture::age() {
    // Long enough to go to another scene and come back, with a loading scene each way.
    constexpr int kOldestKept = 4;
    if (++age_ > kOldestKept) {
        uploaded_.reset();
    }
    if (greyed_) {
        greyed_->age();
    }
}

} // namespace tolvane
