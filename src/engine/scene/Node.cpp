/*
 * Builds a tree of nodes in which a parent owns its children, and gives them a place, looks,
 * actions and touch handlers. Removal has two stages: `retire` marks a whole subtree as removed
 * and stops its actions, while the stage takes over the memory and frees it later. Drawing and
 * lookups share one child list, which is sorted only when it is next read. `visit` prepares the
 * brush, and `drawTree` then draws the node between its children.
 */
#include "engine/scene/Node.h"

#include "engine/platform/Error.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace tolvane {

// Held by pointer in `actions_`, so a reference to one stays good when a callback starts another
// action and the vector grows.
struct Node::RunningAction {
    ActionId id;
    ActionPtr action;
    Action::Run run;
    bool isStarted = false;
};

Node::Node(Stage& stage) : stage_(stage) {}

Node::~Node() = default;

void Node::attach(std::unique_ptr<Node> child) {
    // If either side is already removed, the child is retired and handed to the stage. It isn't
    // destroyed here, because `adopt` still returns a reference to it.
    if (child->isRemoved() || isRemoved()) {
        child->retire();
        stage_.bury(std::move(child));
        return;
    }
    child->parent_ = this;
    child->arrival_ = ++arrivals_;
    children_.push_back(std::move(child));
    childrenAreSorted_ = false;
}

void Node::retire() {
    lifeline_.cut();
    stopActions();
    for (const auto& child : children_) {
        child->retire();
    }
}

void Node::remove() {
    if (isRemoved()) {
        return;
    }
    retire();
    if (parent_ == nullptr) {
        return;
    }
    // `parent_` stays: the parent isn't destroyed before this node is, and callbacks under way may still ask for it.
    auto& siblings = parent_->children_;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    // The stage takes ownership before the slot is erased; erasing first would destroy the node
    // inside its own call. The others keep their order, so no new sort is needed.
    stage_.bury(std::move(*self));
    siblings.erase(self);
}

void Node::removeChildren() {
    // Goes through a copy of the list, since `remove` erases from `children_`.
    for (Node* node : children()) {
        node->remove();
    }
}

void Node::removeChild(std::string_view name) {
    if (Node* node = child(name)) {
        node->remove();
    }
}

const std::vector<std::unique_ptr<Node>>& Node::sortedChildren() const {
    if (!std::exchange(childrenAreSorted_, true)) {
        std::sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
            // Siblings have different arrival numbers, so equal z needs no stable sort: (z 0,
            // arrival 3) comes before (z 1, arrival 1), and (0, 2) before (0, 3).
            return std::pair{a->z_, a->arrival_} < std::pair{b->z_, b->arrival_};
        });
    }
    return children_;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    for (const auto& node : sortedChildren()) {
        nodes.push_back(node.get());
    }
    return nodes;
}

Node* Node::child(std::string_view name) const {
    for (const auto& node : sortedChildren()) {
        if (node->name_ == name) {
            return node.get();
        }
    }
    return nullptr;
}

Node* Node::search(std::string_view name) const {
    std::vector<const Node*> waiting{this};
    // Breadth first: children are tested before grandchildren, and this node's own name isn't
    // tested. The loop uses an index because the list grows under it.
    for (std::size_t next = 0; next < waiting.size(); ++next) {
        for (const auto& node : waiting[next]->sortedChildren()) {
            if (node->name_ == name) {
                return node.get();
            }
            waiting.push_back(node.get());
        }
    }
    return nullptr;
}

void Node::throwNotFound(std::string_view name) const {
    throw Error{fmt::format(R"("{}" has no widget "{}"{})", name_, name, search(name) ? " of the kind wanted" : "")};
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}

Node& Node::setZ(int z) {
    // Only a real change of z makes the parent sort again.
    if (std::exchange(z_, z) != z && parent_ != nullptr) {
        parent_->childrenAreSorted_ = false;
    }
    return *this;
}

Node& Node::setPosition(Vec2 position) {
    position_ = position;
    return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    return *this;
}

Node& Node::setSize(Size size) {
    size_ = size;
    resized();
    return *this;
}

Node& Node::setScale(Vec2 scale) {
    scale_ = scale;
    return *this;
}

Node& Node::setRotation(double degrees) {
    rotation_ = degrees;
    return *this;
}

Transform Node::transform() const {
    // The inner move puts the anchor at the origin, so the node scales and turns around it and the
    // anchor ends up at `position_`. With size 100 by 50 and anchor (0.5, 0.5), the move is (-50,
    // -25).
    return Transform::of(position_, rotation_, scale_) *
           Transform::moving({-anchor_.x * size_.width, -anchor_.y * size_.height});
}

std::optional<Rect> Node::drawnArea() const {
    std::optional<Rect> area;
    if (size_.width > 0 && size_.height > 0) {
        area = screenRect();
    }
    for (const Node* child : children()) {
        if (!child->isVisible()) {
            continue;
        }
        if (const auto part = child->drawnArea()) {
            area = area ? enclosing(*area, *part) : *part;
        }
    }
    return area;
}

Transform Node::screenTransform() const {
    return parent_ != nullptr ? parent_->screenTransform() * transform() : transform();
}

Node& Node::setVisible(bool visible) {
    visible_ = visible;
    return *this;
}

Node& Node::setTint(Color tint) {
    tint_ = tint;
    return *this;
}

Node& Node::setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    return *this;
}

Node& Node::setClipping(bool clipping) {
    clipping_ = clipping;
    return *this;
}

Node& Node::setCovering(bool covering) {
    covering_ = covering;
    return *this;
}

bool Node::isShown() const {
    return visible_ && !isRemoved() && (parent_ == nullptr || parent_->isShown());
}

void Node::visit(const Brush& parentBrush) {
    if (!visible_) {
        return;
    }
    const Brush brush = parentBrush.within(transform(), tint_.faded(opacity_));
    if (clipping_) {
        brush.clipped(area(), [&] { drawTree(brush); });
    } else {
        drawTree(brush);
    }
}

// The list rises by z, so one iterator serves both loops: children at -1, 0 and 2 give the order
// -1, this node, 0, 2. Under a cover only the node's own `draw` is skipped; children are still
// visited, because the covering node may be among them.
void Node::drawTree(const Brush& brush) {
    const auto& nodes = sortedChildren();
    auto next = nodes.begin();
    for (; next != nodes.end() && (*next)->z_ < 0; ++next) {
        (*next)->visit(brush);
    }
    if (stage_.isUncovered(*this)) {
        draw(brush);
    }
    for (; next != nodes.end(); ++next) {
        (*next)->visit(brush);
    }
}

ActionId Node::run(ActionPtr action) {
    const auto id = static_cast<ActionId>(++actionsStarted_);
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{id, std::move(action), {*this, isRemoved()}}));
    return id;
}

ActionId Node::after(double seconds, std::function<void()> callback) {
    return run(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

// Only sets a flag, and `stepActions` erases the entry later. An action may therefore stop itself
// or its neighbours while it is being stepped. An unknown id does nothing.
void Node::stop(ActionId id) {
    for (const auto& running : actions_) {
        if (running->id == id) {
            running->run.stopped = true;
        }
    }
}

void Node::stopActions() {
    for (const auto& running : actions_) {
        running->run.stopped = true;
    }
}

void Node::stepActions(std::size_t count, double seconds) {
    // New actions go to the end and nothing is erased until the loop is over, so the first `count`
    // indexes stay valid whatever the callbacks start or stop.
    for (std::size_t i = 0; i < count; ++i) {
        RunningAction& running = *actions_[i];
        if (running.run.stopped) {
            continue;
        }
        // An action that fails is dropped, or it would fail again on every frame.
        bool goesOn = false;
        stage_.guard([&] {
            if (!std::exchange(running.isStarted, true)) {
                running.action->start(running.run);
            }
            goesOn = !running.action->step(running.run, seconds);
        });
        // Uses `|=` so that a stop requested during the step holds even if the action wanted to go
        // on.
        running.run.stopped |= !goesOn;
    }
    std::erase_if(actions_, [](const auto& running) { return running->run.stopped; });
}

Node& Node::setUpdating(bool updating) {
    updating_ = updating;
    return *this;
}

Node& Node::setTouchable(bool touchable) {
    touchable_ = touchable;
    return *this;
}

Node& Node::setTouchPadding(double padding) {
    touchPadding_ = padding;
    return *this;
}

bool Node::reaches(Vec2 point) const {
    // Tested in the node's own space, so the padding turns and scales with it. A size of 100 by 40
    // with padding 10 takes x from -10 to 110 and y from -10 to 50.
    const Size padded{size_.width + 2 * touchPadding_, size_.height + 2 * touchPadding_};
    return touchable_ && Rect::centredOn(size_.centre(), padded).contains(fromScreen(point));
}

Node& Node::onTouch(std::function<void(const Touch&)> handler) {
    touchHandler_ = std::make_shared<std::function<void(const Touch&)>>(std::move(handler));
    return setTouchable(true);
}

Node& Node::onTap(std::function<void()> handler) {
    return onTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == Touch::Phase::ended) {
            handler();
        }
    });
}

Node& Node::onPress(std::function<void()> handler) {
    return onTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) {
            handler();
        }
    });
}

} // namespace tolvane
