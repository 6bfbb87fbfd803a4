/*
 * Runs a walk as a chain of callbacks. A tap or a chosen object yields a path, which propose
 * stores and outlines while the player is asked. A yes leads to walk, which shields the scene and
 * starts the token, and the token then reports each tile to arriveAt. There the outline shrinks,
 * the exploration rules decide what the step brings, and the stored action runs at the end of a
 * quiet walk.
 */
#include "screens/map/MapWalker.h"

#include "rules/Game.h"
#include "screens/common/Context.h"
#include "screens/common/GUtils.h"
#include "screens/common/SoundManager.h"
#include "screens/common/ZOrder.h"
#include "screens/map/MapFollowCtr.h"
#include "screens/map/MapObject.h"
#include "screens/map/PathOutline.h"
#include "screens/map/Player.h"

namespace tolvane {
namespace {

constexpr const char* kShieldName = "shieldLayer";

} // namespace

// Members are initialised in the order of their declaration, so tiledMap_ has to stay declared
// before scene_ and drawNode_, which are built from it.
MapWalker::MapWalker(Context& context, const WalkMap& map, Player& token, MapFollowCtr& camera, Node& hud,
                     std::function<void()> onEncounter)
    : context_(context),
      map_(map),
      token_(token),
      tiledMap_(*token.parent()),
      scene_(*tiledMap_.parent()),
      camera_(camera),
      hud_(hud),
      drawNode_(tiledMap_.addAt<PathOutline>(GM_DRAW, map.grid())),
      exploration_(context.game, map.grid()),
      onEncounter_(std::move(onEncounter)) {}

void MapWalker::moveToPoint(Vec2 point) {
    const TileCoord goal = map_.grid().vornPosToIsometricStaggeredCoord(tiledMap_.fromScreen(point));
    Path path = map_.pathTo(token_.TiledMapCoord(), goal);
    // A path includes the tile the token stands on, so fewer than two tiles leave nothing to walk.
    if (path.size() < 2) {
        return;
    }
    const Vec2 middle = map_.grid().getPositionForStaggeredAt(goal);
    const Vec2 lowerCorner = middle - Vec2{0, map_.grid().GMapTileSize.height / 2};
    context_.game.ui().dispatchMessage(
        receivers::MapUICtr,
        func::showMoveOkBtn{propose(std::move(path), {}), tiledMap_.toScreen(middle), tiledMap_.toScreen(lowerCorner)});
}

void MapWalker::eventMove(MapObject& object, Arrival action) {
    Path path = map_.pathNextTo(token_.TiledMapCoord(), object.TiledMapCoord(map_.grid()));
    // One tile means that the token already stands beside the object, so the action runs without a
    // question. An empty path means there is no way, and nothing happens.
    if (path.size() == 1) {
        action();
    } else if (!path.empty()) {
        object.showOkBtn(hud_, propose(std::move(path), std::move(action)));
    }
}

std::function<void(bool)> MapWalker::propose(Path path, Arrival action) {
    path_ = std::move(path);
    action_ = std::move(action);
    drawNode_.show(path_);
    // The answer carries no path of its own: walk takes whatever path_ holds by then, so a newer
    // proposal replaces an older one.
    return [this](bool isConfirmed) { isConfirmed ? walk() : drawNode_.clear(); };
}

void MapWalker::walk() {
    camera_.resume();
    GUtils::addTouchShield(scene_).setName(kShieldName);
    token_.move(path_, [this](std::size_t position) { arriveAt(position); });
}

void MapWalker::arriveAt(std::size_t position) {
    context_.sounds.playEffect("move");
    // At position 2 of a five-tile path, tiles 2, 3 and 4 stay outlined.
    drawNode_.show(std::span{path_}.subspan(position));
    const bool isLast = position + 1 == path_.size();
    // The shield goes before the outcome is handled, so an arrival action starts with the scene
    // unshielded.
    if (isLast) {
        scene_.removeChild(kShieldName);
    }

    switch (exploration_.step(path_[position], isLast)) {
    case StepOutcome::tide:
        token_.stopActions();
        break;
    case StepOutcome::encounter:
        onEncounter_();
        break;
    case StepOutcome::quiet:
        // Walks to a plain tile store an empty action, and calling an empty std::function would
        // throw.
        if (isLast && action_) {
            action_();
        }
        break;
    }
}

} // namespace tolvane
