#pragma once

#include "engine/scene/Node.h"

/// The two animations of a member's portrait. Their moves are relative, so it ends where it began even if they overlap.
namespace tolvane::HandwrittenAni {

/// Ducks and lunges.
void runRoleAtcAction(Node& portrait);
/// Drops, flushes red and recovers.
void runRoleHitAction(Node& portrait);

} // namespace tolvane::HandwrittenAni
