/*
 * Plays a queue of animations on shared skeleton data. update moves the clock and the queue, and
 * pose computes the bones and then the visible pictures from them, without storing anything.
 * boundingBox and draw both start from pose, so they agree on what is shown. With no data the node
 * stays empty, and with an empty queue it shows the setup pose.
 */
#include "engine/graphics/Skeleton.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

namespace tolvane {

Skeleton::Skeleton(Stage& stage, std::shared_ptr<const SkeletonData> data) : Node(stage), data_(std::move(data)) {
    if (data_ && !data_->pictures.empty()) {
        stage.resources().want(data_->pictures.front().texture);
    }
    setUpdating(true);
}

void Skeleton::setToSetupPose() {
    queue_.clear();
    time_ = 0;
}

void Skeleton::setAnimation(std::string_view name, bool loop) {
    setToSetupPose();
    addAnimation(name, loop);
}

void Skeleton::addAnimation(std::string_view name, bool loop) {
    if (!data_) {
        return;
    }
    if (const auto found = data_->animations.find(name); found != data_->animations.end()) {
        // The entry points into data_, which this node keeps alive through its shared pointer.
        queue_.push_back({found->first, &found->second, loop});
    } else {
        stage().resources().report("A skeleton lacks the animation " + std::string{name});
    }
}

void Skeleton::update(double seconds) {
    if (queue_.empty()) {
        return;
    }
    time_ += seconds * timeScale_;
    // Once another animation waits, even a looping one gives way at its end. The time left over is
    // carried on: at 1.25 in an animation of 1 second, the next one starts at 0.25.
    for (; queue_.size() > 1 && time_ >= queue_.front().animation->duration; queue_.pop_front()) {
        time_ -= queue_.front().animation->duration;
    }
    const double duration = queue_.front().animation->duration;
    // The last animation in the queue stays: a loop wraps round, any other holds its final moment.
    time_ = queue_.front().loop ? std::fmod(time_, duration) : std::min(time_, duration);
}

std::vector<Skeleton::Piece> Skeleton::pose() const {
    if (!data_) {
        return {};
    }
    const SkeletonData::Animation* animation = queue_.empty() ? nullptr : queue_.front().animation;

    std::vector<Transform> bones;
    bones.reserve(data_->bones.size());
    for (const auto& bone : data_->bones) {
        Vec2 position = bone.position, scale = bone.scale;
        double rotation = bone.rotation;
        if (animation != nullptr) {
            // The number of bones finished so far is the index of the current one, so the
            // animation's tracks must be in the order of the skeleton's bones.
            const auto& tracks = animation->bones[bones.size()];
            const Vec2 stretch = tracks.scale.at(time_, {1, 1});
            position += tracks.move.at(time_, {});
            rotation += tracks.rotate.at(time_, {}).x;
            // Moves and turns are added to the setup pose, but scales multiply it: 2 in the setup
            // and 1.5 in the track give 3.
            scale = {scale.x * stretch.x, scale.y * stretch.y};
        }
        const Transform own = Transform::of(position, rotation, scale);
        // A parent has to come before its children in the data, because its finished transform is
        // read here.
        bones.push_back(bone.parent ? bones[*bone.parent] * own : own);
    }

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const auto& slot = data_->slots[i];
        auto shown = slot.picture;
        double opacity = slot.opacity;
        if (animation != nullptr) {
            opacity = animation->slots[i].opacity.at(time_, {opacity}).x;
            // The last key that has been reached wins, so keys must be in order of time. With keys
            // at 0.2 and 0.5, time 0.4 shows the first; before 0.2 the slot's own picture stays.
            for (const auto& [time, picture] : animation->slots[i].pictures) {
                if (time <= time_) {
                    shown = picture;
                }
            }
        }
        if (shown && opacity > 0) {
            const SpriteFrame& picture = data_->pictures[*shown];
            // Shifting by the negative origin puts the picture's origin on the bone. Pieces keep
            // the order of the slots, so later slots are drawn over earlier ones.
            pieces.push_back(
                {&picture, bones[slot.bone] * Transform::moving(picture.origin * -1), std::min(opacity, 1.0)});
        }
    }
    return pieces;
}

Rect Skeleton::boundingBox() const {
    std::optional<Rect> all;
    for (const Piece& piece : pose()) {
        const Rect one = piece.place.around(piece.picture->box);
        // The first piece is joined with itself, so that the box doesn't stretch to the node's
        // origin for no reason.
        all = enclosing(all.value_or(one), one);
    }
    return all.value_or(Rect{});
}

void Skeleton::draw(const Brush& brush) {
    for (const auto& [picture, place, opacity] : pose()) {
        brush.within(place, kWhite.faded(opacity)).stamp(*picture->texture, picture->texels, picture->box);
    }
}

} // namespace tolvane
