#pragma once

#include "engine/scene/Node.h"
#include "rules/combat/Tower.h"

namespace tolvane {

class Progress;

/// The towers of a tide, in a column on the left. Each charges, waits for monsters and fires a volley, over and over.
class DefenseAdjunction : public Node {
public:
    DefenseAdjunction(Stage& stage, Battle& battle);

private:
    void charge(Tower& tower, Progress& bar);
    void awaitTarget(Tower& tower, Progress& bar);
    void fireVolley(Tower& tower, Progress& bar);

    std::vector<Tower> towers_;
};

} // namespace tolvane
