#pragma once

#include "rules/world/StaggeredGrid.h"
#include "screens/map/ConfirmLayer.h"

namespace tolvane {

class Button;
class Sprite;

/// Something in the tiled map that the party can walk to. Its button has a name that tells what it is, such as "box".
class MapObject : public Node {
public:
    [[nodiscard]] Button& btn() const { return btn_; }
    [[nodiscard]] TileCoord TiledMapCoord(const StaggeredGrid& grid) const {
        return grid.vornPosToIsometricStaggeredCoord(position());
    }

    /// Asks above the object, or under it where the map's HUD leaves no room above, whether to walk to it.
    virtual void showOkBtn(Node& hud, ConfirmLayer::Answer answer);

protected:
    /// The confirm button stands `confirmGap` higher above the object than the object's own button is high.
    MapObject(Stage& stage, std::string buttonName, std::string_view frame, ConfirmLook confirm,
              double confirmGap = 10);

    /// Adds a sprite under the button that plays the frames `prefix` + "1.png" and onwards for ever.
    Sprite& addLoop(std::string_view restingFrame, const std::string& prefix, int frames);
    /// Makes the object a way in, which shows such a loop in place of its button.
    void showAsEntrance(const std::string& prefix);

    static constexpr ConfirmLook kEnterLook{"map_anniu13.png", "map_anniu32.png", "#map_jinru.png"};
    static constexpr std::string_view kEntranceFrame = "map_jinmen0001.png";

    [[nodiscard]] static constexpr ConfirmLook amberLook(std::string_view badge) {
        return {"map_anniu1.png", "map_anniu12.png", badge};
    }

private:
    Button& btn_;
    ConfirmLook confirm_;
    double confirmGap_;
};

} // namespace tolvane
