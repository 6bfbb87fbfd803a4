/*
 * Runs one scene frame by frame and catches the standard exceptions that escape its nodes'
 * callbacks. `step` swaps in a waiting scene, steps actions, updates nodes and last destroys what
 * `bury` collected. `draw` finds the topmost covering node before it visits the tree. While a
 * scene waits, presses, drags and releases are dropped.
 */
#include "engine/scene/Stage.h"

#include "engine/graphics/Resources.h"
#include "engine/platform/Error.h"
#include "engine/scene/Brush.h"

namespace tolvane {

Stage::Stage(Resources& resources) : resources_(resources), scene_(std::make_unique<Scene>(*this)) {}

Stage::~Stage() = default;

void Stage::clear() {
    removed_.clear();
    nextScene_.reset();
    scene_ = std::make_unique<Scene>(*this);
}

void Stage::enterNextScene() {
    // The touch is cancelled before `retire` empties the handles; afterwards the old taker could
    // no longer be told.
    cancelTouch();
    scene_->retire();
    bury(std::exchange(scene_, std::move(nextScene_)));
    resources_.ageTextures();
}

void Stage::step() {
    if (nextScene_) {
        enterNextScene();
    }

    // Callbacks change the tree, so the frame works through a list made beforehand. Removed nodes stay valid until the
    // end of it.
    struct Entry {
        Node* node;
        std::size_t actions;
    };
    std::vector<Entry> entries{{scene_.get(), scene_->actions_.size()}};
    for (std::size_t next = 0; next < entries.size(); ++next) {
        for (const auto& child : entries[next].node->sortedChildren()) {
            entries.push_back({child.get(), child->actions_.size()});
        }
    }

    const double seconds = kFrameSeconds * timeScale_;
    for (const auto& [node, actions] : entries) {
        if (actions > 0) {
            node->stepActions(actions, seconds);
        }
    }
    for (const Entry& entry : entries) {
        // `nextScene_` is read for each entry, so an `update` that asks for a new scene silences
        // the rest.
        if (entry.node->updating_ && !entry.node->isRemoved() && !nextScene_) {
            guard([&] { entry.node->update(seconds); });
        }
    }

    while (!removed_.empty()) {
        // A destructor may bury more nodes. They land in the fresh list, not in the one being
        // cleared, and the loop takes them next.
        std::exchange(removed_, {}).clear();
    }
}

void Stage::draw(Renderer& renderer) {
    renderer.beginFrame();
    guard([&] {
        resources_.prepareTextures(renderer);
        cover_ = topmostCover(*scene_);
        scene_->visit(Brush{renderer});
    });
}

const Node* Stage::topmostCover(const Node& root) {
    // Opacity passes on to the children, so nothing inside a translucent node can hide what lies
    // behind.
    if (!root.visible_ || root.opacity_ < 1) {
        return nullptr;
    }
    const auto& children = root.sortedChildren();
    // NOLINTNEXTLINE(modernize-loop-convert): not worth including <ranges> for.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Node* cover = topmostCover(**child)) {
            return cover;
        }
    }
    return root.covering_ ? &root : nullptr;
}

bool Stage::isUncovered(const Node& node) {
    // Forgets the cover once it is reached, so the answer is true for it and for the nodes drawn
    // after it. `draw` therefore looks for the cover anew on each frame.
    if (cover_ == &node) {
        cover_ = nullptr;
    }
    return cover_ == nullptr;
}

void Stage::press(Vec2 point) {
    if (!nextScene_) {
        guard([&] { touches_.press(*scene_, point); });
    }
}

void Stage::drag(Vec2 point) {
    if (!nextScene_) {
        guard([&] { touches_.drag(point); });
    }
}

void Stage::release(Vec2 point) {
    if (!nextScene_) {
        guard([&] { touches_.release(point); });
    }
}

void Stage::cancelTouch() {
    guard([&] { touches_.cancel(); });
}

void Stage::bury(std::unique_ptr<Node> node) {
    // `replaceScene` passes null when no scene was waiting.
    if (node) {
        removed_.push_back(std::move(node));
    }
}

void Stage::guard(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        printErrorBanner(error);
        errors_.emplace_back(error.what());
    }
}

} // namespace tolvane
