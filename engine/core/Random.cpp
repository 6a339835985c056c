/*
 * Steps a 64-bit state and scrambles each old value into 32 output bits, from which the bounded
 * and real draws are made. Every draw moves the shared state on, so the order and number of calls
 * decide what later calls return.
 */
#include "engine/core/Random.h"

namespace lw {

Random::Random() {
    Seed(0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL);
}

void Random::Seed(uint64_t seed, uint64_t sequence) {
    state_ = 0;
    // The increment must be odd for the state to run through all 2^64 values. The shift drops the
    // top bit of sequence.
    increment_ = (sequence << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

uint32_t Random::Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns a left shift of 32, which would be undefined, into 0
    // when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
}

uint32_t Random::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift with rejection of the few products that would favour some results.
    uint64_t product = static_cast<uint64_t>(Next()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        // For bound 6 the threshold is 4. A rejected product costs another Next(), so one call may
        // use up several draws.
        uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32u);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the distance between two ints may not fit an int.
    int64_t width = static_cast<int64_t>(maxExclusive) - minInclusive;  // at most 2^32 - 1
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(static_cast<uint32_t>(width))));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value01();
}

float Random::Value01() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, just below
    // 1.
    return static_cast<float>(Next() >> 8u) * (1.0f / 16777216.0f);
}

}  // namespace lw
