#pragma once

#include "Cache.h"
#include "Output.h"

namespace tolvane::bake {

/// Renders the sheets, the skeletons' atlases and the loose pictures under `art`.
void bakeArt(const Path& art, Output& output, const Cache& cache);

} // namespace tolvane::bake
