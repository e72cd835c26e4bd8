/*
 * Pins Range to the exact integers that std::mt19937 with the library's uniform distribution gives
 * for a seed, and checks that the upper bound is left out. Both generators advance side by side,
 * so a draw that consumed a different number of raw values would also throw off the draws after
 * it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// A seed gives the same integers in every build: the desktop's library's distribution is
// what the game has always drawn, so Range keeps to it exactly.
TEST(Random, RangeDrawsWhatTheDesktopLibraryDraws) {
#if !defined(__GLIBCXX__)
    // The standard fixes the output of mt19937 but not the algorithm of the distribution, so other
    // libraries may draw differently.
    GTEST_SKIP() << "the sequence to compare with is that of the desktop's library";
#else
    const struct {
        int lo, hi;
    } ranges[] = {{0, 1},
                  {0, 2},
                  {0, 3},
                  {0, 262},
                  {-5, 7},
                  {0, 1 << 30},
                  {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    for (uint32_t seed : {1u, 7u, 12345u}) {
        for (const auto& r : ranges) {
            engine::Random ours(seed);
            std::mt19937 gen(seed);
            // Taken in 64 bits, because hi - lo overflows int for the widest range: its width is
            // 4294967295, which still fits uint32_t.
            const uint32_t width = uint32_t(int64_t(r.hi) - int64_t(r.lo));
            // This distribution includes its upper end, hence width - 1: for {-5, 7} it draws 0 to
            // 11, giving -5 to 6.
            std::uniform_int_distribution<uint32_t> theirs(0, width - 1);
            for (int i = 0; i < 2000; ++i) {
                const int expected = int(int64_t(r.lo) + int64_t(theirs(gen)));
                ASSERT_EQ(ours.Range(r.lo, r.hi), expected)
                    << "seed " << seed << ", [" << r.lo << ", " << r.hi << "), draw " << i;
            }
        }
    }
#endif
}

TEST(Random, RangeCoversEveryValueAndNoOther) {
    engine::Random random(3);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const int v = random.Range(10, 17);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 17);
        ++seen[size_t(v - 10)];
    }
    // 7000 draws over 7 values average 1000 each; the seed is fixed, so the counts repeat from run
    // to run.
    for (int count : seen) EXPECT_GT(count, 800);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

}  // namespace
