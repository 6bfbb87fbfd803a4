/*
 * Draws the party's token and turns a path into one sequence of timed moves, each followed by a
 * report of the index reached.
 */
#include "screens/map/Player.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Actions.h"

namespace tolvane {
namespace {

constexpr double kStepSeconds = 0.25;
constexpr Vec2 kPinOffset{0, 60};

} // namespace

Player::Player(Stage& stage, StaggeredGrid grid) : Node(stage), grid_(grid) {
    setName("player");
    add<Sprite>("touxiang.png").setPosition(kPinOffset);
}

void Player::move(const Path& path, const std::function<void(std::size_t)>& onStep) {
    std::vector<ActionPtr> steps;
    // Index 0 is where the token already stands, so a path of four tiles makes three moves and
    // takes 0.75 seconds.
    for (std::size_t next = 1; next < path.size(); ++next) {
        steps.push_back(act::moveTo(kStepSeconds, grid_.standingPoint(path[next])));
        steps.push_back(act::call([onStep, next] { onStep(next); }));
    }
    run(act::sequence(std::move(steps)));
}

} // namespace tolvane
