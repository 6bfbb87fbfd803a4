#pragma once

#include <memory>

namespace tolvane {

/// Tells handles whether the object that owns it is still there.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    /// Makes every handle empty now, ahead of the owner's destruction.
    void cut() { token_.reset(); }
    [[nodiscard]] bool isCut() const { return token_ == nullptr; }
    [[nodiscard]] std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// Points at an object that it doesn't own, and becomes empty when that object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    /// For an object with a `lifeline()` of its own, such as a node.
    Handle(T& object) : Handle(object, object.lifeline()) {}
    /// For an object that lives as long as the owner of `lifeline`.
    Handle(T& object, const Lifeline& lifeline) : object_(&object), life_(lifeline.watch()) {}

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace tolvane
