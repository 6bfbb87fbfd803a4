#pragma once

#include "engine/scene/Node.h"
#include "rules/combat/Battle.h"

namespace tolvane {

/// Lets the player aim an item from a belt with one touch, while the fight goes on. A miss costs nothing.
class ItemUseDistanceShow {
public:
    ItemUseDistanceShow(Node& scene, Battle& battle) : scene_(scene), battle_(battle) {}

    /// Lights the band of the corridor that the item reaches.
    void show(RoleData& survivor, const ItemRow& item, std::size_t beltIndex);
    /// Marks the members who can be treated.
    void showTarget(RoleData& survivor, const ItemRow& item, std::size_t beltIndex);
    /// Ends the aiming, if there is any.
    void close();

private:
    void drawBand(UseDistance distance);
    Node& awaitTouch(RoleData& survivor, const ItemRow& item, std::size_t beltIndex);

    Node& scene_;
    Battle& battle_;
};

} // namespace tolvane
