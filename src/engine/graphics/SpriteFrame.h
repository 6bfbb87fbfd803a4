#pragma once

#include "engine/platform/Texture.h"

#include <map>

namespace tolvane {

/// A named picture: a piece of a sheet, or a whole file.
struct SpriteFrame {
    std::string name;
    /// Null for a picture that is missing.
    std::shared_ptr<Texture> texture;
    /// Its pixels in the texture, y downwards.
    Rect texels;
    Size size;
    /// Where those pixels go, from the frame's lower left corner: clear margins are trimmed, and art may overflow.
    Rect box;
    /// The joint of a skeleton's piece, from the same corner.
    Vec2 origin;
};

using SpriteFrames = std::map<std::string, SpriteFrame, std::less<>>;

/// Frames shown one after another.
struct FrameAnimation {
    std::vector<std::string> frames;
    double secondsPerFrame = 0;

    /// The frames `prefix` + "1.png" up to `prefix` + `count` + ".png".
    [[nodiscard]] static FrameAnimation numbered(const std::string& prefix, int count, double secondsPerFrame) {
        FrameAnimation animation{{}, secondsPerFrame};
        for (int number = 1; number <= count; ++number) {
            animation.frames.push_back(prefix + std::to_string(number) + ".png");
        }
        return animation;
    }
};

} // namespace tolvane
