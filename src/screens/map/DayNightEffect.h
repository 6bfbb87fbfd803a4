#pragma once

#include "engine/graphics/RenderTexture.h"

namespace tolvane {

class TimeSystemManager;

/// Darkens the map at night, but for a pool of light around the token.
class DayNightEffect : public RenderTexture {
public:
    DayNightEffect(Stage& stage, const TimeSystemManager& clock, const Node& token);

    void Update(double seconds);

private:
    const TimeSystemManager& clock_;
    const Node& token_;
    Node& light_;
    double darkvalue_;
};

} // namespace tolvane
