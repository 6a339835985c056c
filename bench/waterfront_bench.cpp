// The "waterfront" scene: one steady frame of a fun level with the car driving (logic and physics, no
// drawing), with the heap allocations it makes, and loading the scene for a fun level.
#include <benchmark/benchmark.h>

#include "DrivingRun.h"
#include "engine/core/GameObject.h"
#include "game/menus/FunModeController.h"
#include "game/shell/SavedKeys.h"

namespace {

using lw::bench::kFrameDt;

// The scene ready to load for a fun level.
struct WaterfrontRun : lw::bench::DrivingRun {
    explicit WaterfrontRun(int funLevel) {
        lw::SavedKeys::SelectedFunLevel.Set(funLevel);
        lw::SavedKeys::DriftModeSelected.Set(0);
        lw::SavedKeys::SelectedCar.Set(0);
    }
};

// Fun level 2 (level 1 would add its one-off tutorial): the car creeps up and down the quay between its spawn
// and the bay, clear of the bay, the walls and the edge (reverse at the near end of the bay, drive at the
// spawn), so every frame runs the vehicle, the fun-mode parking detection, the fall check and the follow
// camera.
void BM_FunFrameDrivingLevel2(benchmark::State& state) {
    WaterfrontRun run(2);
    run.engine->LoadSceneNow(3);
    run.engine->Tick(kFrameDt);
    lw::GameObject* car = lw::FunModeController::Instance.Get()->spawnedCar;
    const float spawnZ = car->transform.position().z;
    lw::bench::RunShuttleFrames(
        state, *run.engine, [car, spawnZ] { return car->transform.position().z - spawnZ; }, 1.0f, 5.0f);
    state.counters["z_from_spawn"] = car->transform.position().z - spawnZ;
}
BENCHMARK(BM_FunFrameDrivingLevel2)->Unit(benchmark::kMicrosecond);

// Loading the scene again (next level, restart): the old scene goes, the harbour, all 42 fun levels and every
// catalogue car are built, the level is set up and the first frame runs.
void BM_WaterfrontSceneLoad(benchmark::State& state) {
    WaterfrontRun run(20);
    run.engine->LoadSceneNow(3);
    run.engine->Tick(kFrameDt);
    for (auto _ : state) {
        run.engine->LoadSceneNow(3);
        run.engine->Tick(kFrameDt);
    }
}
BENCHMARK(BM_WaterfrontSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
