#pragma once

#include "Files.h"

#include <mutex>
#include <set>

namespace tolvane::bake {

/// The res/ folder as this run fills it. Threads may write to it at the same time.
class Output {
public:
    explicit Output(Path folder) : folder_(std::move(folder)) {}

    /// Leaves a file that already has this content untouched.
    void write(const Path& name, std::string_view content);

    /// Removes what the last run wrote and this one didn't, so that a deleted source leaves nothing behind.
    void removeLeftovers();

private:
    Path folder_;
    std::mutex mutex_;
    std::set<Path> written_;
};

} // namespace tolvane::bake
