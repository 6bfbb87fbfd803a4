/*
 * Runs an endless cycle for each tower, made of callbacks that start one another. `charge()` fills
 * the bar and then leads to `fireVolley()`, directly or by way of `awaitTarget()`, and the end of
 * the volley starts the next charge. A tower whose volley has no shots drops out, because nothing
 * calls `charge()` for it again.
 */
#include "screens/combat/DefenseAdjunction.h"

#include "engine/graphics/Progress.h"
#include "engine/scene/Actions.h"

namespace tolvane {
namespace {

constexpr double kColumnTopY = 800;
constexpr double kGap = 20;
constexpr double kLookOutSeconds = 0.2;
constexpr double kShotSeconds = 0.08;
constexpr double kThrowSeconds = 1;

const char* iconOf(TowerType type) {
    if (type == TowerType::gun) {
        return "#tide_jineng1.png";
    }
    return type == TowerType::firstThrow ? "#tide_jineng3.png" : "#tide_jineng2.png";
}

} // namespace

// The callbacks keep references to the elements of `towers_`, so the vector must not grow or
// shrink after this loop has begun.
DefenseAdjunction::DefenseAdjunction(Stage& stage, Battle& battle) : Node(stage), towers_(Tower::allOf(battle)) {
    double y = kColumnTopY;
    for (Tower& tower : towers_) {
        Node& plate = add<Sprite>("#tide_di.png");
        const Size size = plate.size();
        plate.setPosition({size.width / 2 + kGap, y});
        plate.add<Sprite>(iconOf(tower.row().typ)).setPosition(size.centre());
        auto& bar = plate.add<ProgressBar>("#tide_tiao.png");
        bar.setPosition({size.width / 2 - 7, -bar.size().height / 2});
        charge(tower, bar);
        // The column grows downwards: under a plate 100 high at 800, the next stands at 680.
        y -= size.height + kGap;
    }
}

// Charging starts only after the last shot, so a volley lengthens the cycle. A gun with a `cd` of
// 10 and five shots needs at least 10 + 5 * 0.08 = 10.4 seconds a round.
void DefenseAdjunction::charge(Tower& tower, Progress& bar) {
    const auto onCharged = [this, &tower, &bar] {
        // A thrower doesn't wait while monsters are about, even if they are all out of its range.
        if (tower.seesMonsters()) {
            fireVolley(tower, bar);
        } else {
            awaitTarget(tower, bar);
        }
    };
    bar.setPercent(0).run(act::sequence(bar.sweep(tower.row().cd, 0, 100), act::call(onCharged)));
}

// Looks again every 0.2 seconds by scheduling itself anew, so the bar stays full meanwhile. It
// asks for a target, where the end of the charge asks only whether monsters are seen.
void DefenseAdjunction::awaitTarget(Tower& tower, Progress& bar) {
    after(kLookOutSeconds, [this, &tower, &bar] {
        if (tower.hasTarget()) {
            fireVolley(tower, bar);
        } else {
            awaitTarget(tower, bar);
        }
    });
}

void DefenseAdjunction::fireVolley(Tower& tower, Progress& bar) {
    const int shots = tower.startVolley();
    if (shots == 0) {
        return; // nobody mans it, and nobody will during the fight
    }
    // The delay comes before the shot, so the first one also waits: three throws land in `fire()`
    // after 1, 2 and 3 seconds.
    auto shot =
        act::sequence(act::delay(tower.isGun() ? kShotSeconds : kThrowSeconds), act::call([&tower] { tower.fire(); }));
    run(act::sequence(act::repeat(std::move(shot), shots), act::call([this, &tower, &bar] { charge(tower, bar); })));
}

} // namespace tolvane
