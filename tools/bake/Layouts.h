#pragma once

#include "Output.h"

namespace tolvane::bake {

/// Writes each layout of `folder` to csd/ with its components spelt out as plain widgets.
void bakeLayouts(const Path& folder, Output& output);

} // namespace tolvane::bake
