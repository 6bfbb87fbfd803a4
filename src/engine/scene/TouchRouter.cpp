/*
 * Finds the node under a finger and keeps it as `taker_` for the rest of the touch, wherever the
 * finger goes. `press` chooses it, `drag` and `release` report to it, and an ancestor may take
 * over once. The taker is held by handle, so a node removed meanwhile just stops hearing.
 */
#include "engine/scene/TouchRouter.h"

namespace tolvane {

Node* TouchRouter::nodeAt(Node& root, Vec2 point) {
    if (!root.visible_ || (root.clipping_ && !root.screenRect().contains(point))) {
        return nullptr;
    }
    const bool isTaker = root.reaches(point);
    const auto& children = root.sortedChildren();
    // Goes from the top down. A node that takes the point itself beats its children of negative z:
    // with children at -1, 0 and 3 it asks 3, then 0, then takes the touch.
    for (auto child = children.rbegin(); child != children.rend() && !(isTaker && (*child)->z_ < 0); ++child) {
        if (Node* found = nodeAt(**child, point)) {
            return found;
        }
    }
    return isTaker ? &root : nullptr;
}

void TouchRouter::press(Node& root, Vec2 point) {
    cancel();
    Node* taker = nodeAt(root, point);
    if (taker == nullptr) {
        return;
    }
    taker_ = *taker;
    isIntercepted_ = false;
    touch_ = {Touch::Phase::began, point, point, point};
    // An ancestor that wants the touch from the start gets it before the taker has heard of it.
    for (Node* ancestor = taker->parent(); ancestor != nullptr && !isIntercepted_; ancestor = ancestor->parent()) {
        isIntercepted_ = ancestor->interceptTouch(touch_);
        if (isIntercepted_) {
            taker_ = *ancestor;
        }
    }
    deliver(Touch::Phase::began, taker_);
}

void TouchRouter::drag(Vec2 point) {
    moveTo(point);
    deliver(Touch::Phase::moved, taker_);
    if (taker_ && !isIntercepted_) {
        offerToAncestors();
    }
}

void TouchRouter::offerToAncestors() {
    for (Node* ancestor = taker_->parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (!ancestor->interceptTouch(touch_)) {
            continue;
        }
        isIntercepted_ = true;
        deliver(Touch::Phase::cancelled, std::exchange(taker_, *ancestor));
        deliver(Touch::Phase::moved, taker_);
        return;
    }
}

void TouchRouter::release(Vec2 point) {
    moveTo(point);
    // `taker_` is emptied first, so the touch is already over when the callbacks run.
    const auto taker = std::exchange(taker_, {});
    const bool isOnTaker = taker && taker->isShown() && taker->reaches(point);
    deliver(isOnTaker ? Touch::Phase::ended : Touch::Phase::cancelled, taker);
}

void TouchRouter::cancel() {
    // Moving to the same point makes `previous` equal `position`, so `delta()` is 0.
    moveTo(touch_.position);
    deliver(Touch::Phase::cancelled, std::exchange(taker_, {}));
}

void TouchRouter::moveTo(Vec2 point) {
    touch_.previous = std::exchange(touch_.position, point);
}

void TouchRouter::deliver(Touch::Phase phase, const Handle<Node>& to) {
    Node* node = to.get();
    if (node == nullptr) {
        return;
    }
    touch_.phase = phase;
    node->touched(touch_);
    // The copied pointer keeps the handler alive while it runs. If `touched` removed the node, the
    // handler isn't called.
    if (const auto handler = node->touchHandler_; handler && !node->isRemoved()) {
        (*handler)(touch_);
    }
}

} // namespace tolvane
