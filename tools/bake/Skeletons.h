#pragma once

#include "Output.h"

namespace tolvane::bake {

/// Writes each skeleton under `folder`, laid over the rig that it extends.
void bakeSkeletons(const Path& folder, Output& output);

} // namespace tolvane::bake
