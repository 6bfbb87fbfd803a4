/*
 * Lays a dark texture over the map and cuts a light out of it where the token stands. The clock
 * only tells day from night; each Update moves the darkness towards the matching end at a fixed
 * rate, 1.8 seconds for the full 0.9.
 */
#include "screens/map/DayNightEffect.h"

#include "engine/graphics/Sprite.h"
#include "rules/world/TimeSystemManager.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr double kNightDarkness = 0.9;
constexpr double kDarknessPerSecond = 0.5;
constexpr double kLightScale = 3;
/// The light has no edge that more pixels would sharpen.
constexpr double kResolution = 0.125;
constexpr Blend kErase{BlendFactor::zero, BlendFactor::oneMinusSourceAlpha};

} // namespace

DayNightEffect::DayNightEffect(Stage& stage, const TimeSystemManager& clock, const Node& token)
    : RenderTexture(stage, kResolution),
      clock_(clock),
      token_(token),
      light_(add<Sprite>("light.png").setBlend(kErase).setScale(kLightScale)),
      darkvalue_(clock.isDayOrnight() ? 0 : kNightDarkness) {
    setName("night");
    // A step of zero leaves the darkness alone but sets colour, visibility and light before the
    // first tick.
    Update(0);
}

void DayNightEffect::Update(double seconds) {
    const double change = kDarknessPerSecond * seconds;
    darkvalue_ = std::clamp(darkvalue_ + (clock_.isDayOrnight() ? -change : change), 0.0, kNightDarkness);
    setClearColor(kBlack.faded(darkvalue_));
    setVisible(darkvalue_ > 0);
    light_.setPosition(token_.toScreen({}));
}

} // namespace tolvane
