/*
 * Turns a skeleton's JSON text into indexed lists of bones, slots and animations, and works out a
 * track's value at a given time. Names are resolved to indices while reading, so the order of
 * steps matters: pictures are copied from the atlas first, then bones are read, then slots, which
 * refer to both, and then animations. An animation's tracks lie parallel to the bone and slot
 * lists, so neither list may be reordered afterwards. A name that can't be resolved ends the
 * parsing with an Error.
 */
#include "engine/graphics/SkeletonData.h"

#include "engine/platform/Error.h"

#include <nlohmann/json.hpp>

namespace tolvane {
namespace {

using nlohmann::json;
using Track = SkeletonData::Track;

template <class Named>
std::optional<std::size_t> search(const std::vector<Named>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name) {
    if (const auto index = search(list, name)) {
        return *index;
    }
    throw Error{'"' + name + "\" is named, but isn't there"};
}

// The file gives names without their ending, so "hat" finds the picture "hat.png". Null or an
// empty name means that nothing is shown, which is not an error.
std::optional<std::size_t> pictureOf(const SkeletonData& data, const json& name) {
    if (name.is_null() || name.get<std::string>().empty()) {
        return std::nullopt;
    }
    return indexOf(data.pictures, name.get<std::string>() + ".png");
}

// If a hand is listed before its arm, the first pass takes the arm and the second takes the hand.
// This is what puts parents ahead of their children in the list.
void readBones(SkeletonData& data, const json& bones) {
    // The file lists them in any order, so each pass takes those whose parent has been taken.
    while (data.bones.size() < bones.size()) {
        const std::size_t before = data.bones.size();
        for (const auto& [name, bone] : bones.items()) {
            const auto parent = search(data.bones, bone.value("parent", ""));
            // A bone without a "parent" entry is a root and is taken at once; one whose parent
            // isn't in the list yet waits for a later pass.
            if (!search(data.bones, name) && (parent || !bone.contains("parent"))) {
                data.bones.push_back({name,
                                      parent,
                                      {bone.value("x", 0.0), bone.value("y", 0.0)},
                                      bone.value("rotation", 0.0),
                                      {bone.value("scaleX", 1.0), bone.value("scaleY", 1.0)}});
            }
        }
        // A pass that takes nothing would be followed by the same pass forever.
        if (data.bones.size() == before) {
            throw Error{"a bone's parent is missing, or is its own descendant"};
        }
    }
}

Track::Curve curveOf(const json& name) {
    // The position in this list is cast to the enum, so both must keep the same order: "in" is at
    // index 2, as is Curve::in.
    static const std::vector<std::string> kNames{"smooth", "linear", "in", "out", "step"};
    const auto found = std::find(kNames.begin(), kNames.end(), name.get<std::string>());
    if (found == kNames.end()) {
        throw Error{"there is no curve " + name.dump()};
    }
    return static_cast<Track::Curve>(found - kNames.begin());
}

// A key is an array of its time, its `values` numbers and perhaps a curve name. With two values,
// [0, 3, 4, "in"] gives x 3 and y 4; with one, [0, 90] puts 90 in both x and y. The keys stay in
// the file's order, which must be by rising time for Track::at.
Track readTrack(const json& tracks, const char* name, std::size_t values) {
    Track track;
    for (const json& key : tracks.value(name, json::array())) {
        track.keys.push_back({key.at(0).get<double>(),
                              {key.at(1).get<double>(), key.at(values).get<double>()},
                              key.size() > values + 1 ? curveOf(key.back()) : Track::Curve::smooth});
    }
    return track;
}

SkeletonData::Animation readAnimation(const SkeletonData& data, const json& source) {
    SkeletonData::Animation animation{source.at("duration").get<double>(), {}, {}};
    if (animation.duration <= 0) {
        throw Error{"an animation takes no time"};
    }
    // Bones and slots that the animation doesn't mention keep empty tracks, for which Track::at
    // returns the unkeyed value.
    animation.bones.resize(data.bones.size());
    animation.slots.resize(data.slots.size());
    // These need names of their own because items() only refers to its object, and value() returns
    // a temporary that would be gone before the loop ran.
    const json bones = source.value("bones", json::object()), slots = source.value("slots", json::object());
    for (const auto& [name, tracks] : bones.items()) {
        animation.bones[indexOf(data.bones, name)] = {readTrack(tracks, "move", 2), readTrack(tracks, "rotate", 1),
                                                      readTrack(tracks, "scale", 2)};
    }
    for (const auto& [name, tracks] : slots.items()) {
        auto& slot = animation.slots[indexOf(data.slots, name)];
        slot.opacity = readTrack(tracks, "opacity", 1);
        for (const json& key : tracks.value("picture", json::array())) {
            slot.pictures.emplace_back(key.at(0).get<double>(), pictureOf(data, key.at(1)));
        }
    }
    return animation;
}

// For a share of 0.25, smooth gives about 0.156, in 0.0625 and out 0.4375. Step stays at 0, which
// holds the earlier key's value until the next key's time.
double eased(Track::Curve curve, double share) {
    switch (curve) {
    case Track::Curve::smooth:
        return share * share * (3 - 2 * share);
    case Track::Curve::in:
        return share * share;
    case Track::Curve::out:
        return share * (2 - share);
    case Track::Curve::step:
        return 0;
    case Track::Curve::linear:
        break;
    }
    return share;
}

} // namespace

// Before the first key its value holds, and after the last key that one's. Between linear keys of
// 0 at time 0 and 10 at time 2, time 0.5 gives 2.5. The curve belongs to the earlier key of the
// two.
Vec2 Track::at(double time, Vec2 unkeyed) const {
    if (keys.empty()) {
        return unkeyed;
    }
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    // The divisor is above 0, since `next` lies after `time` and `last` doesn't. Of two keys at
    // the same time the later one counts, which makes a jump.
    return last.value + (next->value - last.value) * eased(last.curve, (time - last.time) / (next->time - last.time));
}

SkeletonData SkeletonData::parse(const std::string& text, const SpriteFrames& atlas) {
    const json source = json::parse(text);
    SkeletonData data;
    for (const auto& [name, frame] : atlas) {
        data.pictures.push_back(frame);
    }
    readBones(data, source.at("bones"));
    for (const json& slot : source.at("slots")) {
        const auto bone = slot.at("bone").get<std::string>();
        // A slot without a name takes its bone's. Lookups stop at the first match, so slots that
        // share a bone need names of their own for an animation to reach each of them.
        data.slots.push_back({slot.value("name", bone), indexOf(data.bones, bone),
                              pictureOf(data, slot.value("picture", json{})), slot.value("opacity", 1.0)});
    }
    for (const auto& [name, animation] : source.at("animations").items()) {
        data.animations[name] = readAnimation(data, animation);
    }
    return data;
}

} // namespace tolvane
