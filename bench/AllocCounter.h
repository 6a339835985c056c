#pragma once
// Counts heap allocations made by this process (the bench binary replaces the global operator new).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/core/Engine.h"

namespace lw::bench {

std::size_t Allocations();

// The benchmark loop over steady frames of an engine: `eachFrame` (when given) and one Tick per iteration.
// Reports the heap allocations per frame as "allocs_per_frame" and returns the number of frames run. With
// LW_ALLOC_TRACE set in the environment, every frame that allocates is named on standard error.
inline std::int64_t RunSteadyFrames(benchmark::State& state, Engine& engine, float dt = 1.0f / 60.0f,
                                    const std::function<void()>& eachFrame = {}) {
    const bool trace = std::getenv("LW_ALLOC_TRACE") != nullptr;
    std::size_t before = Allocations();
    std::size_t last = before;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (eachFrame) eachFrame();
        engine.Tick(dt);
        ++frames;
        if (trace && Allocations() != last) {
            std::fprintf(stderr, "frame %ld: %zu allocations\n", static_cast<long>(frames),
                         Allocations() - last);
            last = Allocations();
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(frames > 0 ? frames : 1);
    return frames;
}

// A per-item cost of each frame ("ns_per_component", "ns_per_tween"): frames x items per second, inverted.
inline benchmark::Counter PerItem(std::int64_t frames, int items) {
    return benchmark::Counter(static_cast<double>(items) * static_cast<double>(frames),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace lw::bench
