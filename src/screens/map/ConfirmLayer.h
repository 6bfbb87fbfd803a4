#pragma once

#include "engine/scene/Node.h"

namespace tolvane {

/// The frames of a confirm button.
struct ConfirmLook {
    std::string_view normal;
    std::string_view pressed;
    std::string_view badge; ///< may be empty
};

/// Asks whether a walk is wanted. Its button, "okBtn", answers yes; a touch anywhere else answers no.
class ConfirmLayer : public Node {
public:
    using Answer = std::function<void(bool isConfirmed)>;

    /// The middle of the button's lower edge stands at `foot`, a point of the screen.
    ConfirmLayer(Stage& stage, const ConfirmLook& look, Vec2 foot, Answer answer);

    /// Moves the button in from the sides of the screen, as far as it sticks out.
    void keepOnScreen();

private:
    void finish(bool isConfirmed);

    Node& button_;
    Answer answer_;
};

} // namespace tolvane
