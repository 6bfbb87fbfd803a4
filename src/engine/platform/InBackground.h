#pragma once

#include <SDL_thread.h>

#include <future>

namespace tolvane {

/// Does the work on a thread of its own, and frees what SDL keeps for that thread afterwards.
template <class Work>
[[nodiscard]] auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        auto result = work();
        SDL_TLSCleanup();
        return result;
    });
}

} // namespace tolvane
