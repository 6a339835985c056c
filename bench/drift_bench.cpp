// The drift run of the waterfront scene: one steady frame of a long counter-steered slide with the
// scoring at its top multiplier (scoring, the delayed bank checks, the current-points shake, the displays,
// the countdown, the car's physics and skid marks, the follow camera; no drawing), with the heap
// allocations it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "DrivingRun.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftSystem.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"
#include "vehicle/ConsoleDriveInput.h"

namespace {

constexpr float kDt = lw::bench::kFrameDt;

// The scene ready to load for a drift run.
struct DriftRun : lw::bench::DrivingRun {
    DriftRun() {
        lw::SavedKeys::DriftModeSelected.Set(1);
        lw::SavedKeys::SelectedCar.Set(0);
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
    std::int64_t drifting = 0;
    const std::int64_t frames = lw::bench::RunSteadyFrames(state, *run.engine, kDt, [&] {
        drifting += car->driftingNow() ? 1 : 0;  // how the frame before left the car
        HoldSlide(drive, *car);
    });
    state.counters["drifting_share"] = static_cast<double>(drifting) / static_cast<double>(frames);
    state.counters["x5"] = drift->driftingTime > drift->x5threshold ? 1 : 0;
}
BENCHMARK(BM_DriftFrameSteadySlide)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
