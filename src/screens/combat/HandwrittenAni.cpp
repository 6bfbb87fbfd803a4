/*
 * Describes each animation as tracks of timed keys and turns every track into a sequence of
 * actions on the portrait. The tracks of one animation run side by side, one for the height and
 * one for the stretch or the colour.
 */
#include "screens/combat/HandwrittenAni.h"

#include "engine/scene/Actions.h"

namespace tolvane {
namespace {

template <class Value>
struct Key {
    double seconds;
    Value value;
};

/// Runs one action from each key to the next, which `segment` makes from its length and the values at its ends.
template <class Value>
void runTrack(Node& node, std::initializer_list<Key<Value>> keys, const auto& segment) {
    std::vector<ActionPtr> segments;
    // Needs at least two keys, in order of time. Two keys with the same time make a segment of no
    // length, which is a jump.
    for (auto from = keys.begin(), to = from + 1; to != keys.end(); ++from, ++to) {
        segments.push_back(segment(to->seconds - from->seconds, from->value, to->value));
    }
    node.run(act::sequence(std::move(segments)));
}

// Moves by the difference only: from -42.99 to 55.44 is a rise of 98.43. Equal values make a
// pause. A track whose first and last values match adds up to no move at all.
ActionPtr lift(double seconds, double from, double to) {
    return act::moveBy(seconds, {0, to - from});
}

// Sets an absolute scale, so `from` is not needed: the segment before has already reached it. The
// first key of such a track isn't applied, and must match the portrait's normal state.
ActionPtr stretch(double seconds, double /*from*/, double to) {
    return act::scaleTo(seconds, {1, to});
}

ActionPtr tint(double seconds, Color /*from*/, Color to) {
    return act::tintTo(seconds, to);
}

} // namespace

void HandwrittenAni::runRoleAtcAction(Node& portrait) {
    runTrack<double>(portrait, {{0, 0}, {0.1333, -42.99}, {0.2, 55.44}, {0.2666, 55.44}, {0.7333, 0}}, lift);
    runTrack<double>(portrait, {{0, 1}, {0.0666, 0.98}, {0.1333, 0.99}, {0.2, 1.05}, {0.2666, 1.05}, {0.7333, 1}},
                     stretch);
}

void HandwrittenAni::runRoleHitAction(Node& portrait) {
    constexpr Color kFlush{255, 24, 0};
    runTrack<double>(portrait, {{0, 0}, {0, -37.31}, {0.1, -28.31}, {0.2666, -24.31}, {0.4666, 0}}, lift);
    // Turns red at once, holds it for 0.1 seconds and is white again at 0.2666, while the portrait
    // is still rising.
    runTrack<Color>(portrait, {{0, kWhite}, {0, kFlush}, {0.1, kFlush}, {0.2666, kWhite}, {0.4666, kWhite}}, tint);
}

} // namespace tolvane
