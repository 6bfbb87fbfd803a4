#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvane {

/// A random generator (SplitMix64) whose draws depend on the seed alone, not on the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(std::int64_t{high} - low + 1));
    }

    /// A position in a list of `count` entries, which must not be empty.
    std::size_t index(std::size_t count) { return next() % count; }

    /// A real number from `low` up to `high`.
    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace tolvane
