#pragma once
// The game's own random numbers (PCG32), seeded once at start-up from the run's seed, so a run with a
// given --seed draws the same numbers every time.
#include <cstdint>

#include "engine/core/Random.h"

namespace lw {

class GameRandom {
  public:
    static Random& Get();
    static void Seed(uint64_t seed);
};

}  // namespace lw
