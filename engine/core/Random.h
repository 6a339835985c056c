#pragma once
// The game's random numbers: PCG32 (pcg32, XSH-RR output on a 64-bit LCG state), with our own bounded
// draws so a seed gives the same sequence on every platform and standard library.
#include <cstdint>

namespace lw {

class Random {
  public:
    // A fixed default: the same as Seed(0x853c49e6748fea9b, 0xda3e39cb94b95bdb).
    Random();
    Random(uint64_t seed, uint64_t sequence) { Seed(seed, sequence); }

    // Restart at `seed` on stream `sequence`; different sequences give unrelated streams.
    void Seed(uint64_t seed, uint64_t sequence);

    // Next 32 random bits.
    uint32_t Next();

    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);

    // Uniform real from min to max (either order); max itself only turns up through float rounding.
    float Range(float min, float max);

    // Uniform in [0, 1), in steps of 2^-24.
    float Value01();

  private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace lw
