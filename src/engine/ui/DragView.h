#pragma once

#include "engine/scene/Node.h"

namespace tolvane {

/// A clipped window on a larger content node, which the player drags. What scroll views and page views have in common.
class DragView : public Node {
public:
    DragView(Stage& stage, Size size) : Node(stage), content_(add<Node>()) {
        setSize(size).setClipping(true).setTouchable(true);
    }

    [[nodiscard]] Node& content() { return content_; }
    [[nodiscard]] const Node& content() const { return content_; }

protected:
    /// How far a finger that is on a child must travel before the view takes the touch over.
    static constexpr double kDragDistance = 24;

private:
    Node& content_;
};

} // namespace tolvane
