#pragma once

#include "base/Random.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tolvane {

/// An endless emitter of small pictures that fly in a straight line, fading in and out; assets/particles/ describes
/// them.
class Particles : public Node {
public:
    Particles(Stage& stage, const std::string& file);

protected:
    void update(double seconds) override;
    void draw(const Brush& brush) override;

private:
    /// A value, and how far it may stray to either side.
    struct Spread {
        double middle = 0;
        double reach = 0;
    };

    struct Particle {
        Vec2 position;
        double degrees = 0;
        double speed = 0;
        double scale = 1;
        double opacity = 1;
        double life = 1;
        double age = 0;
    };

    [[nodiscard]] double pick(Spread spread);
    [[nodiscard]] Particle spawn();

    const SpriteFrame* picture_ = nullptr;
    Spread x_, y_, degrees_, speed_, scale_, opacity_, life_;
    std::size_t count_ = 0;
    std::vector<Particle> particles_;
    /// Its own, so that weather on the screen never changes the game's draws.
    Random random_;
};

} // namespace tolvane
