#pragma once

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tolvane::bake {

/// Calls `work(i)` for every i below `count` on all cores, and passes on the first exception.
template <class Work>
void inParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
            }
        }));
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

} // namespace tolvane::bake
