// The PCG32 generator and its bounded draws.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace lw {
namespace {

TEST(Random, MatchesThePublishedPcg32Outputs) {
    // Reference output of pcg32 for seed 42 on stream 54.
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    Random rng(42, 54);
    for (uint32_t e : expected) EXPECT_EQ(rng.Next(), e);

    rng.Seed(42, 54);  // reseeding restarts the sequence
    EXPECT_EQ(rng.Next(), expected[0]);

    Random otherStream(42, 55);
    EXPECT_NE(otherStream.Next(), expected[0]);
}

TEST(Random, BelowStaysWithinBounds) {
    Random rng(7, 1);
    for (uint32_t bound : {1u, 2u, 3u, 7u, 10u, 1000u, 0x80000001u, 0xC0000000u, 0xFFFFFFFFu}) {
        for (int i = 0; i < 20000; ++i) ASSERT_LT(rng.Below(bound), bound) << bound;
    }
    EXPECT_EQ(rng.Below(0), 0u);
}

// Chi-square statistic of `draws` draws of Below(bound) against a flat distribution.
double ChiSquare(Random& rng, uint32_t bound, int draws) {
    std::vector<int> counts(bound, 0);
    for (int i = 0; i < draws; ++i) ++counts[rng.Below(bound)];
    const double expected = static_cast<double>(draws) / bound;
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
}

TEST(Random, BelowIsRoughlyUniform) {
    Random rng(2024, 3);
    // Loose bounds, well above the 99.9% points (27.9 for 9 and 59.7 for 29 degrees of freedom).
    EXPECT_LT(ChiSquare(rng, 10, 100000), 40.0);
    EXPECT_LT(ChiSquare(rng, 30, 150000), 80.0);
}

TEST(Random, BelowHasNoBiasForLargeBounds) {
    // For bound = 3 * 2^30, a plain modulo makes results below 2^30 twice as likely as the others
    // (fraction 1/2 instead of 1/3), and multiply-and-shift without rejection favours multiples of 3.
    Random rng(99, 5);
    const uint32_t bound = 0xC0000000u;
    const int draws = 300000;
    int low = 0, multiplesOf3 = 0;
    for (int i = 0; i < draws; ++i) {
        uint32_t v = rng.Below(bound);
        if (v < 0x40000000u) ++low;
        if (v % 3 == 0) ++multiplesOf3;
    }
    EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.01);
    EXPECT_NEAR(static_cast<double>(multiplesOf3) / draws, 1.0 / 3.0, 0.01);
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
    Random rng(1, 2);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7000; ++i) {
        int v = rng.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        ++seen[v + 3];
    }
    for (int count : seen) EXPECT_GT(count, 0);

    EXPECT_EQ(rng.Range(5, 5), 5);  // empty ranges give the minimum
    EXPECT_EQ(rng.Range(5, 2), 5);

    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, RealDrawsStayInRange) {
    Random rng(3, 4);
    double sum = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        float u = rng.Value01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
        float r = rng.Range(-2.0f, 5.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 5.0f);
        float swapped = rng.Range(2.0f, -2.0f);
        ASSERT_GE(swapped, -2.0f);
        ASSERT_LE(swapped, 2.0f);
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
    EXPECT_EQ(rng.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace lw
