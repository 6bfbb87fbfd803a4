#pragma once

#include "rules/combat/Battle.h"

// How an item on a member's belt is aimed and used.

namespace tolvane {

/// Where the item would be used if the player touched this point; none for a miss. An item with a `use_distance` is
/// aimed into that band of the corridor, any other at a member.
[[nodiscard]] std::optional<Vec2> aimedPoint(const EntityManager& entities, const ItemRow& item, Vec2 touch);

/// Cools the item at this position on the survivor's belt, takes one unit of it and sets that to work.
void useBeltItem(Battle& battle, RoleData& survivor, std::size_t beltIndex, Vec2 point);

} // namespace tolvane
