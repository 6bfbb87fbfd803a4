#pragma once

#include "engine/scene/Scene.h"
#include "screens/common/ClockDial.h"
#include "screens/common/Context.h"

namespace tolvane {

/// The campsite: a picture of the base, whose buildings open their screens. No game time passes here by itself.
class GameCampsite : public Scene {
public:
    /// Saves the game, which from now on resumes here.
    GameCampsite(Stage& stage, Context& context);

protected:
    void update(double seconds) override;

private:
    template <class Layer, class... Arguments>
    void opens(std::string_view button, int z, Arguments... arguments);

    void wireButtons();
    void refreshRain();

    Context& context_;
    Node& layout_;
    ClockDial dial_;
    double secondsSinceRefresh_ = 0;
};

} // namespace tolvane
