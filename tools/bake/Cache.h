#pragma once

#include "Files.h"

#include <functional>

namespace tolvane::bake {

/// Keeps the results of slow work under a digest of all that went into them.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// The file that holds the result for `inputs`; `make` is called only if it isn't there yet.
    [[nodiscard]] Path fetch(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    Path folder_;
};

} // namespace tolvane::bake
