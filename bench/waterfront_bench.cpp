// The "waterfront" scene: one steady frame of a fun level with the car driving (logic and physics, no
// drawing), with the heap allocations it makes, and loading the scene for a fun level.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AllocCounter.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/menus/FunModeController.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/ConsoleDriveInput.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct WaterfrontRun {
    lw::PrefsStore store;
    std::unique_ptr<lw::Engine> engine;
    std::unique_ptr<lw::PhysicsWorld> physics;

    explicit WaterfrontRun(int funLevel) {
        lw::Log::SetEcho(false);
        store.OpenInMemory();
        lw::Prefs::Use(&store);
        engine = std::make_unique<lw::Engine>();
        physics = std::make_unique<lw::PhysicsWorld>(*engine);
        engine->SetPrefs(&store);
        lw::GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        options.seed = 1;
        lw::RegisterScenes(*engine, options);
        lw::SavedKeys::SelectedFunLevel.Set(funLevel);
        lw::SavedKeys::DriftModeSelected.Set(0);
        lw::SavedKeys::SelectedCar.Set(0);
    }
    ~WaterfrontRun() {
        lw::ConsoleDriveInput::Get().Reset();
        physics.reset();
        engine.reset();
        lw::Prefs::Use(nullptr);
        lw::Log::SetEcho(true);
    }
};

// Fun level 2 (level 1 would add its one-off tutorial): the car creeps up and down the quay between its spawn
// and the bay, clear of the bay, the walls and the edge (reverse at the near end of the bay, drive at the
// spawn), so every frame runs the vehicle, the fun-mode parking detection, the fall check and the follow
// camera.
void BM_FunFrameDrivingLevel2(benchmark::State& state) {
    WaterfrontRun run(2);
    run.engine->LoadSceneNow(3);
    run.engine->Tick(kDt);
    lw::GameObject* car = lw::FunModeController::Instance.Get()->spawnedCar;
    lw::ConsoleDriveInput& drive = lw::ConsoleDriveInput::Get();
    drive.active = true;
    drive.gas = 0.3f;  // starts the engine
    for (int i = 0; i < 20; ++i) run.engine->Tick(kDt);
    drive.gas = 0;
    auto shift = [&drive](float gear) {
        if (drive.gear == gear) return;
        drive.gear = gear;
        ++drive.gearSerial;
    };
    const float spawnZ = car->transform.position().z;
    auto steer = [&] {
        const float z = car->transform.position().z;
        if (z > spawnZ + 5.0f) shift(0.0f);
        if (z < spawnZ + 1.0f) shift(1.0f);
    };
    for (int i = 0; i < 240; ++i) {  // up to creep speed
        steer();
        run.engine->Tick(kDt);
    }
    std::size_t before = lw::bench::Allocations();
    std::int64_t frames = 0;
    std::size_t last = before;
    for (auto _ : state) {
        steer();
        run.engine->Tick(kDt);
        ++frames;
        if (std::getenv("LW_ALLOC_TRACE") && lw::bench::Allocations() != last) {
            std::fprintf(stderr, "frame %ld: %zu allocations, z %.2f\n", static_cast<long>(frames),
                         lw::bench::Allocations() - last, car->transform.position().z - spawnZ);
            last = lw::bench::Allocations();
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(lw::bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["z_from_spawn"] = car->transform.position().z - spawnZ;
}
BENCHMARK(BM_FunFrameDrivingLevel2)->Unit(benchmark::kMicrosecond);

// Loading the scene again (next level, restart): the old scene goes, the harbour, all 42 fun levels and every
// catalogue car are built, the level is set up and the first frame runs.
void BM_WaterfrontSceneLoad(benchmark::State& state) {
    WaterfrontRun run(20);
    run.engine->LoadSceneNow(3);
    run.engine->Tick(kDt);
    for (auto _ : state) {
        run.engine->LoadSceneNow(3);
        run.engine->Tick(kDt);
    }
}
BENCHMARK(BM_WaterfrontSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
