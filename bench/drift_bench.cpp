// The drift run of the waterfront scene: one steady frame of a long counter-steered slide with the
// scoring at its top multiplier (scoring, the delayed bank checks, the current-points shake, the displays,
// the countdown, the car's physics and skid marks, the follow camera; no drawing), with the heap
// allocations it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "AllocCounter.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftSystem.h"
#include "vehicle/CarController.h"
#include "vehicle/ConsoleDriveInput.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct DriftRun {
    lw::PrefsStore store;
    std::unique_ptr<lw::Engine> engine;
    std::unique_ptr<lw::PhysicsWorld> physics;

    DriftRun() {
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
        lw::Prefs::SetInt("DriftModeSelected", 1);
        lw::Prefs::SetInt("SelectedCar", 0);
    }
    ~DriftRun() {
        lw::ConsoleDriveInput::Get().Reset();
        physics.reset();
        engine.reset();
        lw::Prefs::Use(nullptr);
        lw::Log::SetEcho(true);
    }
};

// The player's hands in a right-hand slide: counter-steer and gas by how far the rear has swung out.
void HoldSlide(lw::ConsoleDriveInput& drive, const lw::CarController& car) {
    float error = car.sampledSlip() + 0.35f;
    drive.handbrake = 0;
    drive.steer = std::clamp(2 * error, -1.0f, 1.0f);
    drive.gas = std::clamp(0.8f + 2 * error, 0.0f, 1.0f);
}

void BM_DriftFrameSteadySlide(benchmark::State& state) {
    DriftRun run;
    run.engine->LoadSceneNow(3);
    lw::DriftModeController* controller = lw::DriftModeController::Instance.Get();
    controller->time = 100000;  // a run that does not end while measured
    for (int i = 0; i < 60 * 15 && !controller->timerStarted; ++i) run.engine->Tick(kDt);
    lw::GameObject* carObject = controller->currentCar;
    auto* car = carObject->GetComponent<lw::CarController>();
    auto* drift = carObject->GetComponent<lw::DriftSystem>();
    lw::ConsoleDriveInput& drive = lw::ConsoleDriveInput::Get();
    drive.active = true;
    drive.gas = 1;
    for (int i = 0; i < 60 * 8 && car->speed() < 50; ++i) run.engine->Tick(kDt);
    drive.steer = 1;
    drive.handbrake = 1;
    for (int i = 0; i < 30; ++i) run.engine->Tick(kDt);
    // Into the slide's top multiplier before measuring.
    for (int i = 0; i < 60 * 12 && drift->driftingTime <= drift->x5threshold; ++i) {
        HoldSlide(drive, *car);
        run.engine->Tick(kDt);
    }
    std::size_t before = lw::bench::Allocations();
    std::int64_t frames = 0, drifting = 0;
    for (auto _ : state) {
        HoldSlide(drive, *car);
        run.engine->Tick(kDt);
        ++frames;
        drifting += car->driftingNow() ? 1 : 0;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(lw::bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["drifting_share"] = static_cast<double>(drifting) / static_cast<double>(frames);
    state.counters["x5"] = drift->driftingTime > drift->x5threshold ? 1 : 0;
}
BENCHMARK(BM_DriftFrameSteadySlide)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
