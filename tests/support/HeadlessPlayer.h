#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Application.h"
#include "support/RecordingAudio.h"

namespace tolvane {

/// Plays an application without a display: steps its frames, touches the screen where widgets are drawn, and takes
/// screenshots. Whatever a player couldn't do throws, and so does an error that escapes one of the game's callbacks.
///
/// A widget is named as in its layout, or by a path such as "item2/blood". Of several, the topmost counts.
class HeadlessPlayer {
public:
    static constexpr Size kPhonePixels{540, 960};

    /// Starts on an empty scene.
    HeadlessPlayer();
    virtual ~HeadlessPlayer();

    [[nodiscard]] Application& application() { return *application_; }
    [[nodiscard]] Stage& stage() const { return application_->stage(); }
    [[nodiscard]] Scene& scene() const { return stage().scene(); }
    [[nodiscard]] Files& files() { return files_; }
    [[nodiscard]] RecordingAudio& audio() { return audio_; }

    // Time

    HeadlessPlayer& step(int frames = 1);
    HeadlessPlayer& wait(double seconds);
    /// Throws if it hasn't come true after that many seconds.
    HeadlessPlayer& waitUntil(const std::function<bool()>& condition, double mostSeconds = 10);
    /// Is handed the work of every frame, to do it and whatever else it likes.
    std::function<void(const std::function<void()>&)> aroundEachFrame = [](const auto& step) { step(); };

    // Touch. Each of these steps a frame after every phase.

    /// The widget must be shown, on the screen, and the one that takes a touch at its middle.
    HeadlessPlayer& tap(std::string_view widget);
    HeadlessPlayer& tap(Node& widget);
    HeadlessPlayer& tapAt(Vec2 point);
    HeadlessPlayer& hold(Node& widget, double seconds);
    /// Rests at the end before it lets go, so nothing glides on; `flick` doesn't.
    HeadlessPlayer& drag(Vec2 from, Vec2 to);
    HeadlessPlayer& flick(Vec2 from, Vec2 to);
    HeadlessPlayer& press(Vec2 point);
    HeadlessPlayer& moveTo(Vec2 point);
    HeadlessPlayer& release();

    // Looking

    /// Every shown node of the scene that is a `T`, bottom first.
    template <class T = Node>
    [[nodiscard]] std::vector<T*> all() const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Whether a scene, screen or widget of this class is shown.
    template <class T>
    [[nodiscard]] bool shows() const {
        return !all<T>().empty();
    }

    /// A shown widget; throws if there is none.
    template <class T = Node>
    [[nodiscard]] T& find(std::string_view widget) const {
        return dynamic_cast<T&>(require(widget));
    }

    [[nodiscard]] bool shows(std::string_view widget) const { return !matches(widget).empty(); }
    [[nodiscard]] bool canTap(std::string_view widget) const;
    [[nodiscard]] bool canTap(Node& widget) const;

    /// Of a label, a digit label or a button.
    [[nodiscard]] std::string text(std::string_view widget) const;
    [[nodiscard]] bool showsText(std::string_view text) const;

    /// The sound effects since the last call.
    [[nodiscard]] std::vector<std::string> takeSounds() { return std::exchange(audio_.effects, {}); }

    /// Draws a frame. The window is opened by the first call, at `kPhonePixels` unless `setWindowSize` came before.
    Renderer& draw();
    [[nodiscard]] Pixels screenshot() { return draw().readBack(); }
    void setWindowSize(Size pixels) { windowPixels_ = pixels; }

    /// For tests of failure: errors and missing resources no longer throw.
    void expectTrouble() { expectsTrouble_ = true; }

protected:
    /// Ends the running application, and goes on with the one that `make` starts.
    void relaunch(const std::function<std::unique_ptr<Application>()>& make);

private:
    [[nodiscard]] std::vector<Node*> shownNodes() const;
    /// Topmost first.
    [[nodiscard]] std::vector<Node*> matches(std::string_view widget) const;
    [[nodiscard]] Node& require(std::string_view widget) const;
    [[nodiscard]] Vec2 pointOn(Node& widget) const;
    HeadlessPlayer& touch(WindowEvent::Kind kind, Vec2 point);
    HeadlessPlayer& slide(Vec2 from, Vec2 to);
    void failOnTrouble() const;

    Files files_;
    RecordingAudio audio_;
    Size windowPixels_ = kPhonePixels;
    std::optional<Window> window_;
    std::unique_ptr<Application> application_;
    Vec2 finger_;
    bool expectsTrouble_ = false;
};

} // namespace tolvane
