/*
 * Prepares the scene for one of two modes, chosen by a saved flag that Awake reads once. In drift
 * mode Start places the car, Update waits for the cinematic to switch itself off, a tween moves
 * the camera, and its completion leads to FinishOpening. That sets timerStarted, which the car's
 * DriftSystem polls before it counts down; at time-out it calls GameOver, which opens the results.
 * In the other mode Awake shows the driving screen at once and Update does nothing.
 */
#include "game/drift/DriftModeController.h"

#include "engine/core/Animator.h"
#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "game/drift/DriftSystem.h"
#include "game/drift/DriftUIManager.h"
#include "game/services/AdService.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

bool DriftModeController::DriftModeSelected() {
    return SavedKeys::DriftModeSelected.Get() == 1;
}

void DriftModeController::Awake() {
    // The first controller to wake takes the slot; a later one leaves it alone.
    if (!Instance) Instance.Set(this);
    driftMode_ = DriftModeSelected();
    VehicleSettings& settings = VehicleSettings::Shared();
    settings.behaviorPreset = driftMode_ ? BehaviorPreset::Drift : BehaviorPreset::Simulator;
    settings.noSkidMarks = false;
    if (!driftMode_) {
        if (cameraanimator) cameraanimator->SetEnabled(false);
        Show(menu, true);
        if (camera) camera->SetEnabled(true);
        if (cinematicanimator) cinematicanimator->gameObject().SetActive(false);
        iscameraenabled = true;
        Show(startorkillbutton, true);
    } else {
        // The car waits with its engine off until the opening has played.
        settings.runEngineAtStart = false;
        Show(startorkillbutton, false);
    }
}

void DriftModeController::Start() {
    if (driftMode_) SpawnCar(spawnPoint);
    Ads::EnsureInterstitialLoaded();
}

void DriftModeController::SpawnCar(GameObject* spawnTransform) {
    if (!spawnTransform || !cars) return;
    int index = SavedKeys::SelectedCar.Get();
    // A negative index must not reach the cast, which would turn it into a huge unsigned one. It
    // counts as no car, and the fallback below takes over.
    GameObject* car = index >= 0 ? cars->child(static_cast<size_t>(index)) : nullptr;
    if (!car) {
        // A run without a car could never end: drive the first one instead.
        Log::Warning("There is no car " + std::to_string(index) +
                     " in the drift scene; the first car drives.");
        car = cars->child(0);
        if (!car) return;
    }
    currentCar = car;
    car->transform.SetPosition(spawnTransform->transform.position());
    car->transform.SetRotation(spawnTransform->transform.rotation());
    car->SetActive(true);

    carDrifter = car->GetComponent<DriftSystem>();
    CarController* controller = car->GetComponent<CarController>();
    if (camera) camera->SetTarget(controller);
    if (controller) CarController::SetActivePlayer(controller);

    if (carDrifter) carDrifter->SetEnabled(true);
    Show(currentScoreDisplayer, false);
    VehicleSettings::Shared().behaviorPreset = BehaviorPreset::Drift;
}

void DriftModeController::Update() {
    if (driftMode_) OpeningSequence();
}

void DriftModeController::OpeningSequence() {
    bool cinematicPlayed = targetscript && !targetscript->enabled();
    // iscameraenabled serves as a latch: it is true until the camera move begins and false while
    // the move runs. FinishOpening sets it again but also enables the camera, so this block cannot
    // start a second move.
    if (cinematicPlayed && iscameraenabled && camera && !camera->enabled()) {
        if (cameraanimator) cameraanimator->SetEnabled(false);
        if (cinematicanimator) cinematicanimator->SetTrigger("Play");
        targetposition = camera->targetPosition();
        cameraMoveDone_ = false;
        if (cameratransform) {
            Tweens::Move(*cameratransform, targetposition, süre)
                ->SetEase(Ease::InOutQuad)
                ->OnComplete([this] { cameraMoveDone_ = true; });
        } else {
            // With nothing to move, the opening finishes in this same Update, because the check
            // below comes after this block.
            cameraMoveDone_ = true;
        }
        iscameraenabled = false;
    }
    // The run starts when the camera move has completed (an exact landing height is not needed).
    if (cameraMoveDone_ && !iscameraenabled) FinishOpening();
}

void DriftModeController::FinishOpening() {
    Show(menu, true);
    if (camera) camera->SetEnabled(true);
    // From here on DriftSystem::Update runs the countdown. Clearing cameraMoveDone_ below keeps
    // OpeningSequence from coming back here on the next frame and calling the engine switch again.
    timerStarted = true;
    iscameraenabled = true;
    cameraMoveDone_ = false;
    CarController::KillOrStartActivePlayerEngine();
}

void DriftModeController::GameOver() {
    // This flag, unlike stopTimer, is not cleared by DriftUIManager::Resume, so the time-out
    // branch in DriftSystem cannot run twice.
    isGameOver = true;
    stopTimer = true;
    Log::Info("GAME OVER");
    if (DriftUIManager* ui = DriftUIManager::Instance.Get()) ui->LevelCompletedUI();
}

}  // namespace lw
