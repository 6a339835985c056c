// The parking scene: one steady frame of level 45 with the car driving (logic and physics, no drawing),
// with the heap allocations it makes, and loading the scene.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AllocCounter.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "vehicle/ConsoleDriveInput.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct ParkingRun {
    lw::PrefsStore store;
    std::unique_ptr<lw::Engine> engine;
    std::unique_ptr<lw::PhysicsWorld> physics;

    explicit ParkingRun(int level) {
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
        lw::Prefs::SetInt("SelectedLevel", level);
        lw::Prefs::SetInt("SelectedCar", 0);
        lw::Prefs::SetInt("MaxCrashes", 1000);
    }
    ~ParkingRun() {
        lw::ConsoleDriveInput::Get().Reset();
        physics.reset();
        engine.reset();
        lw::Prefs::Use(nullptr);
        lw::Log::SetEcho(true);
    }
};

// The car creeps up and down level 45's aisle, clear of every wall and cone (the gear is put to reverse at
// one end and to drive at the other), so every frame runs the vehicle, the parking detection, the counters,
// the wallet refresh and the follow camera.
void BM_ParkingFrameDrivingLevel45(benchmark::State& state) {
    ParkingRun run(45);
    run.engine->LoadSceneNow(2);
    run.engine->Tick(kDt);
    lw::LevelController* level = lw::LevelController::Instance.Get();
    lw::GameObject* car = level->currentCar;
    car->transform.SetPosition({-14.0f, 0.05f, -2.5f});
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
    auto steer = [&] {
        float x = car->transform.position().x;
        if (x > 12.0f) shift(0.0f);
        if (x < -12.0f) shift(1.0f);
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
            std::fprintf(stderr, "frame %ld: %zu allocations\n", static_cast<long>(frames),
                         lw::bench::Allocations() - last);
            last = lw::bench::Allocations();
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(lw::bench::Allocations() - before) / static_cast<double>(frames);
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
    run.engine->Tick(kDt);
    for (auto _ : state) {
        run.engine->LoadSceneNow(2);
        run.engine->Tick(kDt);
    }
}
BENCHMARK(BM_ParkingSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
