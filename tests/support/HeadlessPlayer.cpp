/*
 * Plays an Application from code, frame by frame. Touches go through touch, which hands over one
 * event and runs a frame, and step throws after a frame that left an error or a resource problem,
 * unless trouble is expected. Widgets are found by name or path among the nodes shown, and a tap
 * goes to a widget's middle only if TouchRouter would give it the touch. A window is opened only
 * once something is drawn.
 */
#include "support/HeadlessPlayer.h"

#include "engine/graphics/DigitLabel.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

void collectShown(Node& node, std::vector<Node*>& nodes) {
    // A hidden node hides all that is below it, so its children are skipped too.
    if (!node.isVisible()) {
        return;
    }
    nodes.push_back(&node);
    for (Node* child : node.children()) {
        collectShown(*child, nodes);
    }
}

/// Whether the node has the path's last name, and ancestors with the names before it.
bool isAt(const Node& node, std::string_view path) {
    if (node.name() == path) {
        return true;
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || node.name() != path.substr(slash + 1)) {
        return false;
    }
    // The names before the slash may belong to any ancestor, not just the parent. For "a/b/c", a
    // node c asks each ancestor whether it is at "a/b", so a nearer b without an a above it
    // doesn't end the search.
    for (const Node* ancestor = node.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (isAt(*ancestor, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> textOf(Node& node) {
    if (const auto* label = dynamic_cast<Label*>(&node)) {
        return label->text();
    }
    if (const auto* digits = dynamic_cast<DigitLabel*>(&node)) {
        return digits->text();
    }
    if (auto* button = dynamic_cast<Button*>(&node)) {
        return button->title().text();
    }
    return std::nullopt;
}

} // namespace

HeadlessPlayer::HeadlessPlayer() : application_(std::make_unique<Application>(files_, audio_)) {
    files_.addSearchPath("res/");
}

HeadlessPlayer::~HeadlessPlayer() = default;

void HeadlessPlayer::relaunch(const std::function<std::unique_ptr<Application>()>& make) {
    // The old application goes first, because it was given files_, which is replaced next.
    application_.reset();
    files_ = Files{};
    application_ = make();
    step();
}

void HeadlessPlayer::failOnTrouble() const {
    if (expectsTrouble_) {
        return;
    }
    if (!stage().errors().empty()) {
        throw std::runtime_error{"an error escaped a callback: " + stage().errors().front()};
    }
    if (const auto& problems = stage().resources().problems(); !problems.empty()) {
        throw std::runtime_error{*problems.begin()};
    }
}

HeadlessPlayer& HeadlessPlayer::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        aroundEachFrame([this] { application_->step(); });
        // Checking after each frame stops the run at the frame where the trouble arose.
        failOnTrouble();
    }
    return *this;
}

HeadlessPlayer& HeadlessPlayer::wait(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    return step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

HeadlessPlayer& HeadlessPlayer::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit counts frames, not the time on the wall.
    for (int frame = 0; !condition(); ++frame) {
        if (frame * kFrameSeconds > mostSeconds) {
            throw std::runtime_error{fmt::format("waited {} s in vain", mostSeconds)};
        }
        step();
    }
    return *this;
}

HeadlessPlayer& HeadlessPlayer::touch(WindowEvent::Kind kind, Vec2 point) {
    // Kept so that release can lift the finger where it last was.
    finger_ = point;
    application_->handle({kind, point});
    return step();
}

HeadlessPlayer& HeadlessPlayer::press(Vec2 point) {
    return touch(WindowEvent::Kind::pressed, point);
}

HeadlessPlayer& HeadlessPlayer::moveTo(Vec2 point) {
    return touch(WindowEvent::Kind::dragged, point);
}

HeadlessPlayer& HeadlessPlayer::release() {
    return touch(WindowEvent::Kind::released, finger_);
}

HeadlessPlayer& HeadlessPlayer::tapAt(Vec2 point) {
    return press(point).release();
}

HeadlessPlayer& HeadlessPlayer::tap(Node& widget) {
    return tapAt(pointOn(widget));
}

HeadlessPlayer& HeadlessPlayer::tap(std::string_view widget) {
    // Several nodes may match, and the first that can be tapped wins. The tap may remove nodes, so
    // the list isn't used after it.
    for (Node* node : matches(widget)) {
        if (canTap(*node)) {
            return tap(*node);
        }
    }
    // With no match, require throws; with matches that are all covered, this tap throws and names
    // what is in the way.
    return tap(require(widget));
}

HeadlessPlayer& HeadlessPlayer::hold(Node& widget, double seconds) {
    return press(pointOn(widget)).wait(seconds).release();
}

HeadlessPlayer& HeadlessPlayer::slide(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    press(from);
    for (int move = 1; move <= kMoves; ++move) {
        // From 0 to 300 the finger stops at 30, 60 and so on. The last move uses the end point
        // itself, so no rounding creeps in. The finger stays down afterwards, and the caller has
        // to release it.
        moveTo(move == kMoves ? to : from + (to - from) * (static_cast<double>(move) / kMoves));
    }
    return *this;
}

HeadlessPlayer& HeadlessPlayer::drag(Vec2 from, Vec2 to) {
    constexpr double kRestSeconds = 0.25;
    // The rest before the release is all that sets a drag apart from a flick.
    return slide(from, to).wait(kRestSeconds).release();
}

HeadlessPlayer& HeadlessPlayer::flick(Vec2 from, Vec2 to) {
    return slide(from, to).release();
}

bool HeadlessPlayer::canTap(Node& widget) const {
    const Vec2 middle = widget.screenRect().centre();
    if (!scene().area().contains(middle)) {
        return false;
    }
    const Node* taker = TouchRouter::nodeAt(scene(), middle);
    // A group that takes no touches itself stands for the button inside it.
    while (taker != nullptr && taker != &widget && !widget.isTouchable()) {
        taker = taker->parent();
    }
    return taker == &widget;
}

bool HeadlessPlayer::canTap(std::string_view widget) const {
    const auto nodes = matches(widget);
    return std::any_of(nodes.begin(), nodes.end(), [this](Node* node) { return canTap(*node); });
}

Vec2 HeadlessPlayer::pointOn(Node& widget) const {
    const Vec2 middle = widget.screenRect().centre();
    if (!canTap(widget)) {
        const Node* taker = TouchRouter::nodeAt(scene(), middle);
        throw std::runtime_error{
            fmt::format(R"("{}" can't be tapped at ({:.0f}, {:.0f}): {})", widget.name(), middle.x, middle.y,
                        taker ? '"' + taker->name() + "\" takes the touch" : "nothing there does")};
    }
    return middle;
}

std::vector<Node*> HeadlessPlayer::shownNodes() const {
    std::vector<Node*> nodes;
    collectShown(scene(), nodes);
    return nodes;
}

std::vector<Node*> HeadlessPlayer::matches(std::string_view widget) const {
    auto nodes = shownNodes();
    std::erase_if(nodes, [&](const Node* node) { return !isAt(*node, widget); });
    // shownNodes lists parents before children and earlier siblings before later ones. Reversed,
    // the node that comes last in the tree is tried first.
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

Node& HeadlessPlayer::require(std::string_view widget) const {
    const auto nodes = matches(widget);
    if (nodes.empty()) {
        throw std::runtime_error{fmt::format(R"(no widget "{}" is shown)", widget)};
    }
    return *nodes.front();
}

std::string HeadlessPlayer::text(std::string_view widget) const {
    if (const auto text = textOf(require(widget))) {
        return *text;
    }
    throw std::runtime_error{fmt::format(R"("{}" has no text)", widget)};
}

bool HeadlessPlayer::showsText(std::string_view text) const {
    const auto nodes = shownNodes();
    // A node without text never matches, not even an empty string, because an empty optional
    // differs from any value.
    return std::any_of(nodes.begin(), nodes.end(), [&](Node* node) { return textOf(*node) == text; });
}

Renderer& HeadlessPlayer::draw() {
    if (!window_) {
        window_.emplace(windowPixels_);
    }
    stage().draw(window_->renderer());
    // Drawing happens outside step, so trouble that it causes has to be looked for here.
    failOnTrouble();
    return window_->renderer();
}

} // namespace tolvane
