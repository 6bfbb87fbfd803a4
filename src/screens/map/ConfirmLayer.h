#pragma once

#include "engine/scene/Node.h"

namespace tolvane {

/// The frames of a confirm button.
struct ConfirmLook {
    std::string_view normal;
    std::string_view pressed;
    std::string_view badge; ///< may be empty
};

/// Where a confirm button may stand, in points of the screen.
struct ConfirmSpot {
    Vec2 foot; ///< the middle of its lower edge when it stands over what it asks about
    Vec2 head; ///< the middle of its upper edge when it hangs under that, for want of room above
};

/// Asks whether a walk is wanted. Its button, "okBtn", answers yes; a touch anywhere else answers no.
class ConfirmLayer : public Node {
public:
    using Answer = std::function<void(bool isConfirmed)>;

    /// Opens over the map's HUD, with the button whole on the screen and clear of the HUD's widgets, so that what is
    /// seen is what is tapped. The button stands over what it asks about where there is room, else hangs under it, and
    /// moves sideways only as far as it must.
    static ConfirmLayer& ask(Node& hud, const ConfirmLook& look, const ConfirmSpot& spot, Answer answer);

    ConfirmLayer(Stage& stage, const ConfirmLook& look, Answer answer);

private:
    void finish(bool isConfirmed);

    Node& button_;
    Answer answer_;
};

} // namespace tolvane
