#pragma once

#include "engine/scene/Node.h"

namespace tolvane {

/// Follows the single touch and tells the one node that it belongs to.
class TouchRouter {
public:
    /// The node that would take a touch at `point`, or null.
    [[nodiscard]] static Node* nodeAt(Node& root, Vec2 point);

    void press(Node& root, Vec2 point);
    void drag(Vec2 point);
    void release(Vec2 point);
    void cancel();

private:
    void moveTo(Vec2 point);
    void deliver(Touch::Phase phase, const Handle<Node>& to);
    void offerToAncestors();

    Handle<Node> taker_;
    Touch touch_;
    /// A touch is taken over only once.
    bool isIntercepted_ = false;
};

} // namespace tolvane
