#pragma once
// Seconds on a monotonic clock, for the store's retry and check timers.
#include <chrono>

namespace lw {

inline double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace lw
