#pragma once

#include "engine/graphics/SkeletonData.h"
#include "engine/scene/Node.h"

#include <deque>

namespace tolvane {

/// A cut-out figure that plays one animation at a time. Its origin is between its feet.
class Skeleton : public Node {
public:
    /// Without data it shows nothing.
    Skeleton(Stage& stage, std::shared_ptr<const SkeletonData> data);

    /// Plays the animation from its start, in place of all that was playing or queued. One that doesn't loop stays on
    /// its last pose.
    void setAnimation(std::string_view name, bool loop);

    /// Plays the animation when those before it have run through once.
    void addAnimation(std::string_view name, bool loop);

    /// Stops playing and stands as the bones were set up.
    void setToSetupPose();

    void setTimeScale(double scale) { timeScale_ = scale; }
    [[nodiscard]] double timeScale() const { return timeScale_; }

    /// Empty in the set-up pose.
    [[nodiscard]] std::string animationName() const { return queue_.empty() ? std::string{} : queue_.front().name; }

    /// Around the pictures of the present pose, in the skeleton's own space.
    [[nodiscard]] Rect boundingBox() const;

    void update(double seconds) override;

protected:
    void draw(const Brush& brush) override;

private:
    struct Playing {
        std::string name;
        const SkeletonData::Animation* animation;
        bool loop;
    };

    struct Piece {
        const SpriteFrame* picture;
        Transform place;
        double opacity;
    };

    [[nodiscard]] std::vector<Piece> pose() const;

    std::shared_ptr<const SkeletonData> data_;
    /// The first one is playing.
    std::deque<Playing> queue_;
    double time_ = 0;
    double timeScale_ = 1;
};

} // namespace tolvane
