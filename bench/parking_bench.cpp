// The parking scene: one steady frame of level 45 with the car driving (logic and physics, no drawing),
// with the heap allocations it makes, and loading the scene.
#include <benchmark/benchmark.h>

#include "DrivingRun.h"
#include "engine/core/GameObject.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/shell/SavedKeys.h"

namespace {

using lw::bench::kFrameDt;

// The parking scene ready to load for a level, with crashes that never end it.
struct ParkingRun : lw::bench::DrivingRun {
    explicit ParkingRun(int level) {
        lw::SavedKeys::SelectedLevel.Set(level);
        lw::SavedKeys::SelectedCar.Set(0);
        lw::SavedKeys::MaxCrashes.Set(1000);
    }
};

// The car creeps up and down level 45's aisle, clear of every wall and cone (the gear is put to reverse at
// one end and to drive at the other), so every frame runs the vehicle, the parking detection, the counters,
// the wallet refresh and the follow camera.
void BM_ParkingFrameDrivingLevel45(benchmark::State& state) {
    ParkingRun run(45);
    run.engine->LoadSceneNow(2);
    run.engine->Tick(kFrameDt);
    lw::GameObject* car = lw::LevelController::Instance.Get()->currentCar;
    car->transform.SetPosition({-14.0f, 0.05f, -2.5f});
    lw::bench::RunShuttleFrames(
        state, *run.engine, [car] { return car->transform.position().x; }, -12.0f, 12.0f);
    auto* crashes = car->GetComponent<lw::CrashSystem>();
    state.counters["crashes"] = crashes ? crashes->crash : -1;
    state.counters["x"] = car->transform.position().x;
}
BENCHMARK(BM_ParkingFrameDrivingLevel45)->Unit(benchmark::kMicrosecond);

// Loading the parking scene again (replay): the old scene goes, all 60 levels and every catalogue car are
// built, level 45 is set up and the first frame runs.
void BM_ParkingSceneLoad(benchmark::State& state) {
    ParkingRun run(45);
    run.engine->LoadSceneNow(2);
    run.engine->Tick(kFrameDt);
    for (auto _ : state) {
        run.engine->LoadSceneNow(2);
        run.engine->Tick(kFrameDt);
    }
}
BENCHMARK(BM_ParkingSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
