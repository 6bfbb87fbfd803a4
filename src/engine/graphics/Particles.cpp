/*
 * Reads an emitter's description from a property list and keeps a fixed number of particles going.
 * The first update fills the list, and later ones age the particles and replace those whose life
 * is over in place, so the list keeps its length. No particle's position is moved from frame to
 * frame: draw derives its place and fade from its age.
 */
#include "engine/graphics/Particles.h"

#include "engine/graphics/Resources.h"
#include "engine/graphics/Xml.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

namespace tolvane {

Particles::Particles(Stage& stage, const std::string& file) : Node(stage) {
    constexpr unsigned kMostParticles = 2000;
    stage.resources().read(file, [&](const std::string& text) {
        const auto document = xml::parse(text);
        const auto dict = document.child("plist").child("dict");
        const auto spread = [dict](const char* key) {
            // The first number is the middle and the second the reach, so 90 and 15 make pick draw
            // from 75 to 105.
            const auto values = xml::numbers(xml::property(dict, key).child_value(), 2);
            return Spread{values[0], values[1]};
        };
        x_ = spread("x");
        y_ = spread("y");
        degrees_ = spread("degrees");
        speed_ = spread("speed");
        scale_ = spread("scale");
        opacity_ = spread("opacity");
        life_ = spread("life");
        picture_ = &stage.resources().frame(xml::property(dict, "picture").child_value());
        // Set last, so that a file that fails at an earlier property leaves the count at 0 and the
        // emitter empty.
        count_ = std::min(xml::property(dict, "count").text().as_uint(), kMostParticles);
    });
    setUpdating(true);
}

double Particles::pick(Spread spread) {
    return random_.real(spread.middle - spread.reach, spread.middle + spread.reach);
}

Particles::Particle Particles::spawn() {
    // The initializers run in order, so one seed gives one sequence of particles. A life of at
    // least one frame keeps draw from dividing by 0.
    return {.position = {pick(x_), pick(y_)},
            .degrees = pick(degrees_),
            .speed = pick(speed_),
            .scale = pick(scale_),
            .opacity = std::clamp(pick(opacity_), 0.0, 1.0),
            .life = std::max(pick(life_), kFrameSeconds)};
}

void Particles::update(double seconds) {
    if (particles_.empty()) {
        // Seeded by its place, so that two emitters don't move in step, and at all ages, so that it starts in full
        // swing.
        random_.seed(std::hash<double>{}(position().x));
        for (std::size_t i = 0; i < count_; ++i) {
            Particle& particle = particles_.emplace_back(spawn());
            particle.age = random_.real(0, particle.life);
        }
    }
    for (Particle& particle : particles_) {
        // The newcomer starts at age 0; time beyond the old particle's life is dropped.
        if ((particle.age += seconds) >= particle.life) {
            particle = spawn();
        }
    }
}

void Particles::draw(const Brush& brush) {
    if (picture_ == nullptr || !picture_->texture) {
        return;
    }
    for (const Particle& particle : particles_) {
        // A particle flies towards its picture's foot.
        const Transform flight =
            Transform::of(particle.position, particle.degrees, {1, 1}) *
            Transform::of({0, -particle.speed * particle.age}, 0, {particle.scale, particle.scale});
        // Half a sine wave over the life: 0 at birth, about 0.71 after a quarter, 1 at the middle
        // and back to 0 at the end.
        const double fade = std::max(std::sin(particle.age / particle.life * std::numbers::pi), 0.0);
        brush.within(flight, kWhite.faded(particle.opacity * fade))
            .stamp(*picture_->texture, picture_->texels, picture_->box);
    }
}

} // namespace tolvane
