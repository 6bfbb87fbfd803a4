/*
 * Checks `Random` by its range and by replaying a seed, with fixed seeds so that each run draws
 * the same numbers.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvane {

TEST(Random, DrawsBothEndsOfARangeAndNothingOutsideIt) {
    Random random{7};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.between(-1, 2));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Random, ReplaysFromItsSeed) {
    Random random{7};
    const int first = random.between(0, 1'000'000);
    // Were these two draws equal, the match after reseeding would prove nothing.
    EXPECT_NE(random.between(0, 1'000'000), first);
    random.seed(7);
    EXPECT_EQ(random.between(0, 1'000'000), first);
}

} // namespace tolvane
