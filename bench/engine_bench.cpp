// Engine frame costs: stepping many components, building big scenes.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Trivial : lw::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BuildFlat(lw::Scene& s, int count) {
    for (int i = 0; i < count; ++i) s.CreateObject("object")->AddComponent<Trivial>();
}

// One frame with N objects, each with one trivial component. Reports ns per component and heap
// allocations per steady frame.
void BM_FrameTrivialComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    lw::Engine engine;
    engine.AddScene("flat", [count](lw::Scene& s) { BuildFlat(s, count); });
    engine.LoadSceneNow(0);
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60.0f);  // first-frame steps out of the way
    std::int64_t frames = lw::bench::RunSteadyFrames(state, engine);
    state.counters["ns_per_component"] = lw::bench::PerItem(frames, count);
}
BENCHMARK(BM_FrameTrivialComponents)->Arg(10000);

void BM_BuildScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    lw::Engine engine;
    engine.AddScene("nested", [count](lw::Scene& s) {
        // Panels of ten children, like a UI tree.
        for (int i = 0; i < count / 10; ++i) {
            lw::GameObject* panel = s.CreateObject("panel");
            panel->AddComponent<Trivial>();
            for (int j = 0; j < 9; ++j) panel->CreateChild("item")->AddComponent<Trivial>();
        }
    });
    for (auto _ : state) {
        engine.LoadSceneNow(0);
        benchmark::DoNotOptimize(engine.scene().componentCount());
    }
}
BENCHMARK(BM_BuildScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
