// Building a parking level from its file grows in step with its objects: parse, build the level object,
// show it (its creation steps and colliders) and run the first frame, for 125 to 1000 objects (the most a
// level file may hold). The fitted complexity should read O(N).
#include <benchmark/benchmark.h>

#include <string>

#include "content/LevelFormat.h"
#include "content/scenes/parking/LevelBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace lw {
namespace {

// A 200 x 200 m yard with `n` objects in rows: walls, cones, parked cars and kerbs in turn.
std::string LevelText(int n) {
    std::string text = "ground 200 200\nspawn 0 -95 0\narea 0 95 0 5 2.5\n";
    const char* kinds[] = {"wall %g %g 0 2 0.3\n", "cone %g %g\n", "car %g %g 90\n", "kerb %g %g 0 2 0.3\n"};
    char line[64];
    for (int i = 0; i < n; ++i) {
        const float x = -95.0f + static_cast<float>(i % 38) * 5.0f;
        const float z = -90.0f + static_cast<float>(i / 38) * 6.5f;
        std::snprintf(line, sizeof line, kinds[i % 4], x, z);
        text += line;
    }
    return text;
}

void BM_BuildLevel(benchmark::State& state) {
    Log::SetEcho(false);
    const std::string text = LevelText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> errors;
        LevelData data = ParseLevel(text, "bench.lvl", errors);
        if (!errors.empty()) state.SkipWithError(errors.front().c_str());
        Engine engine;
        PhysicsWorld physics(engine);
        GameObject* level = nullptr;
        engine.AddScene("level",
                        [&](Scene& s) { level = BuildLevelObject(s, s.CreateObject("levels"), 1, data); });
        engine.LoadSceneNow(0);
        level->SetActive(true);
        engine.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(level);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildLevel)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
