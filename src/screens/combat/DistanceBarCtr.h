#pragma once

#include "engine/graphics/DigitLabel.h"
#include "rules/combat/DistanceList.h"

namespace tolvane {

/// Shows the distance list on the HUD: an arrow for each monster, which slides down the bar as it comes nearer.
class DistanceBarCtr {
public:
    DistanceBarCtr(Node& bar, const DistanceList& distances) : bar_(bar), distances_(distances) {}

    void Update();

private:
    struct Arrow {
        Node& sprite;
        DigitLabel& label;
        int distance = DistanceList::kUnmeasured;
    };

    [[nodiscard]] Arrow addArrow() const;

    Node& bar_;
    const DistanceList& distances_;
    /// By entity id.
    std::unordered_map<int, Arrow> arrows_;
};

} // namespace tolvane
