#pragma once

#include "base/Handle.h"
#include "engine/platform/Color.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

class Brush;
class Stage;

/// A place in a scene's tree. It has its own space, whose origin is the lower left corner of its size.
///
/// A parent owns its children. A node may be removed at any time, also from inside its own callback: it stops at once,
/// every `Handle` to it becomes empty, and it is destroyed when the frame ends.
class Node {
public:
    explicit Node(Stage& stage);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    [[nodiscard]] Stage& stage() const { return stage_; }
    [[nodiscard]] const Lifeline& lifeline() const { return lifeline_; }

    // The tree. Children are drawn by rising z, those of equal z in the order they were added.

    /// Adds a new `T{stage, arguments…}` at z 0.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(stage_, std::forward<Arguments>(arguments)...));
    }

    /// The same at `z`, which becomes its tag too.
    template <class T, class... Arguments>
    T& addAt(int z, Arguments&&... arguments) {
        T& child = add<T>(std::forward<Arguments>(arguments)...);
        child.setZ(z).setTag(z);
        return child;
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        attach(std::move(child));
        return adopted;
    }

    void remove();
    void removeChildren();
    /// Removes the child of this name, if there is one.
    void removeChild(std::string_view name);
    [[nodiscard]] bool isRemoved() const { return lifeline_.isCut(); }

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order.
    [[nodiscard]] std::vector<Node*> children() const;
    [[nodiscard]] Node* child(std::string_view name) const;

    /// The nearest descendant of this name, or null.
    [[nodiscard]] Node* search(std::string_view name) const;

    /// The nearest descendant of this name. Throws if there is none, or if it is no `T`.
    template <class T = Node>
    [[nodiscard]] T& find(std::string_view name) const {
        auto* found = dynamic_cast<T*>(search(name));
        if (found == nullptr) {
            throwNotFound(name);
        }
        return *found;
    }

    // Identity and place.

    Node& setName(std::string name);
    Node& setTag(int tag);
    Node& setZ(int z);
    /// Where the anchor lies in the parent's space.
    Node& setPosition(Vec2 position);
    /// The point that the node hangs, turns and scales by, in shares of its size.
    Node& setAnchor(Vec2 anchor);
    Node& setSize(Size size);
    Node& setScale(Vec2 scale);
    Node& setScale(double scale) { return setScale({scale, scale}); }
    /// In degrees, clockwise.
    Node& setRotation(double degrees);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] int z() const { return z_; }
    [[nodiscard]] Vec2 position() const { return position_; }
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    [[nodiscard]] double rotation() const { return rotation_; }

    [[nodiscard]] Vec2 toScreen(Vec2 local) const { return screenTransform()(local); }
    [[nodiscard]] Vec2 fromScreen(Vec2 point) const { return screenTransform().inverse()(point); }
    /// What the node's size covers in its own space, in its parent's, and on the screen.
    [[nodiscard]] Rect area() const { return {0, 0, size_.width, size_.height}; }
    [[nodiscard]] Rect bounds() const { return transform().around(area()); }
    [[nodiscard]] Rect screenRect() const { return screenTransform().around(area()); }
    /// What the node and all that it shows cover on the screen; nothing for a bare place.
    [[nodiscard]] std::optional<Rect> drawnArea() const;

    // Looks. Tint and opacity pass on to the children.

    Node& setVisible(bool visible);
    Node& setTint(Color tint);
    /// From 0 to 1.
    Node& setOpacity(double opacity);
    /// Cuts off what the children draw, and the touches they take, outside this node's area.
    Node& setClipping(bool clipping);
    /// Promises that this node hides the whole screen, which saves drawing what lies under it.
    Node& setCovering(bool covering);

    [[nodiscard]] bool isVisible() const { return visible_; }
    /// Visible, and so are all its ancestors.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] Color tint() const { return tint_; }
    [[nodiscard]] double opacity() const { return opacity_; }

    // Time. An action takes its first step on the frame after it was started.

    ActionId run(ActionPtr action);
    ActionId after(double seconds, std::function<void()> callback);
    void stop(ActionId id);
    /// Stops this node's own actions, not its children's.
    void stopActions();
    /// Whether `update` is called on every frame.
    Node& setUpdating(bool updating);
    [[nodiscard]] bool isUpdating() const { return updating_; }

    // Touch. The topmost shown, touchable node under the finger takes the touch, and nobody else hears of it.

    Node& setTouchable(bool touchable);
    /// Lets the node take touches this far outside its area.
    Node& setTouchPadding(double padding);
    /// Makes the node touchable and hands every phase to `handler`, in place of the handler before.
    Node& onTouch(std::function<void(const Touch&)> handler);
    /// The same for one phase only: a touch that ends on the node, or one that begins on it.
    Node& onTap(std::function<void()> handler);
    Node& onPress(std::function<void()> handler);
    [[nodiscard]] bool isTouchable() const { return touchable_; }
    /// Whether the node is touchable at this point of the screen, whatever may lie over it.
    [[nodiscard]] bool reaches(Vec2 point) const;

protected:
    /// `seconds` follows the time scale.
    virtual void update(double /*seconds*/) {}

    /// Draws the node itself: over the children of negative z, and under the others.
    virtual void draw(const Brush& /*brush*/) {}

    /// Draws the node and its children.
    virtual void drawTree(const Brush& brush);

    /// Hears the node's own touches, before its handler does.
    virtual void touched(const Touch& /*touch*/) {}

    /// Sees a descendant's touch begin and move. Answering true cancels it there and takes the rest of it here.
    virtual bool interceptTouch(const Touch& /*touch*/) { return false; }

    virtual void resized() {}

private:
    friend class Stage;
    friend class TouchRouter;

    struct RunningAction;

    void attach(std::unique_ptr<Node> child);
    void retire();
    [[noreturn]] void throwNotFound(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& sortedChildren() const;
    [[nodiscard]] Transform transform() const;
    [[nodiscard]] Transform screenTransform() const;
    void visit(const Brush& parentBrush);
    /// Steps the first `count` actions; those started since wait for the next frame.
    void stepActions(std::size_t count, double seconds);

    Stage& stage_;
    Lifeline lifeline_;
    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable bool childrenAreSorted_ = true;
    int arrival_ = 0;
    int arrivals_ = 0;

    std::string name_;
    int tag_ = 0;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    double rotation_ = 0;

    bool visible_ = true;
    bool clipping_ = false;
    bool covering_ = false;
    Color tint_;
    double opacity_ = 1;

    std::vector<std::unique_ptr<RunningAction>> actions_;
    int actionsStarted_ = 0;
    bool updating_ = false;

    bool touchable_ = false;
    double touchPadding_ = 0;
    /// Shared, so that a handler may replace itself while it runs.
    std::shared_ptr<std::function<void(const Touch&)>> touchHandler_;
};

} // namespace tolvane
