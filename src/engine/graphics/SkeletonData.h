#pragma once

#include "engine/graphics/SpriteFrame.h"

#include <optional>

namespace tolvane {

/// The bones, pictures and animations that all skeletons of one kind share. assets/README.md describes the file.
struct SkeletonData {
    /// Values over time; a track of single numbers uses x alone.
    struct Track {
        enum class Curve { smooth, linear, in, out, step };

        struct Key {
            double time = 0;
            Vec2 value;
            Curve curve = Curve::smooth;
        };

        std::vector<Key> keys;

        /// `unkeyed` if the track has no keys.
        [[nodiscard]] Vec2 at(double time, Vec2 unkeyed) const;
    };

    struct Bone {
        std::string name;
        /// Always earlier in the list.
        std::optional<std::size_t> parent;
        Vec2 position;
        double rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// An index into `pictures`.
        std::optional<std::size_t> picture;
        double opacity = 1;
    };

    struct Animation {
        struct BoneTracks {
            Track move, rotate, scale;
        };
        struct SlotTracks {
            Track opacity;
            std::vector<std::pair<double, std::optional<std::size_t>>> pictures;
        };

        double duration = 0;
        /// One for each bone, and one for each slot.
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    std::vector<SpriteFrame> pictures;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation, std::less<>> animations;

    /// Throws if the text is malformed or names a bone, slot or picture that isn't there.
    [[nodiscard]] static SkeletonData parse(const std::string& text, const SpriteFrames& atlas);
};

} // namespace tolvane
