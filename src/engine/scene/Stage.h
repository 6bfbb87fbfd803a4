#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/TouchRouter.h"

namespace tolvane {

class Renderer;
class Resources;

/// Every frame is this long, on every display.
inline constexpr double kFrameSeconds = 1.0 / 60;

/// Runs one scene at a time: steps it, draws it and hands it the player's touch.
class Stage {
public:
    explicit Stage(Resources& resources);
    ~Stage();

    [[nodiscard]] Resources& resources() const { return resources_; }

    /// The running scene; an empty one before the first is entered.
    [[nodiscard]] Scene& scene() const { return *scene_; }

    /// Builds a `T{stage, arguments…}` now and makes it the running scene at the next frame. The last request wins.
    /// The old scene takes no more touches and gets no more updates meanwhile, so it decides nothing further.
    template <class T, class... Arguments>
    T& replaceScene(Arguments&&... arguments) {
        auto scene = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& next = *scene;
        bury(std::exchange(nextScene_, std::move(scene)));
        return next;
    }

    /// Destroys every scene at once. Not to be called from inside one.
    void clear();

    /// Speeds up actions and the time that `update` is told, in every scene. The frame rate stays as it is.
    void setTimeScale(double scale) { timeScale_ = scale; }
    [[nodiscard]] double timeScale() const { return timeScale_; }

    /// Asks the program to end.
    void quit() { isQuitting_ = true; }
    [[nodiscard]] bool isQuitting() const { return isQuitting_; }

    /// One frame: enters a waiting scene, steps all actions, updates the nodes and destroys those that were removed.
    void step();
    void draw(Renderer& renderer);

    /// Asked by nodes in drawing order: false for all that comes before the topmost covering node.
    [[nodiscard]] bool isUncovered(const Node& node);

    void press(Vec2 point);
    void drag(Vec2 point);
    void release(Vec2 point);
    void cancelTouch();

    /// The messages of the errors that have escaped callbacks. Each was printed in the error banner.
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

private:
    friend class Node;

    void enterNextScene();
    void bury(std::unique_ptr<Node> node);
    void guard(const std::function<void()>& callback);

    [[nodiscard]] static const Node* topmostCover(const Node& root);

    Resources& resources_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> nextScene_;
    std::vector<std::unique_ptr<Node>> removed_;
    TouchRouter touches_;
    const Node* cover_ = nullptr;
    double timeScale_ = 1;
    bool isQuitting_ = false;
    std::vector<std::string> errors_;
};

} // namespace tolvane
