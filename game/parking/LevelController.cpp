/*
 * Takes a parking scene from spawn to result. Start places the car at a marker chosen by the
 * selected level and sets timed mode; ParkingCompleted then accepts or refuses each parking
 * reported to it and passes the accepted ones to LevelDetection, while GameOver hands a failure to
 * the UI. LevelDetection::Awake must have found the spawn point before Start runs here.
 */
#include "game/parking/LevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/guidance/AccuracyStars.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingAreas.h"
#include "game/parking/ParkingVehicleSettings.h"
#include "game/parking/UIController.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void LevelController::Awake() {
    Instance.Set(this);
    ParkingVehicleSettings::ApplyDrivingGlobals();
}

void LevelController::Start() {
    int level = SavedKeys::SelectedLevel.Get();
    GameObject* marker = nullptr;
    // Numbered levels use the marker LevelDetection took from the level object; without one no car
    // is placed.
    if (level >= 0) {
        LevelDetection* detection = levels ? levels->GetComponent<LevelDetection>() : nullptr;
        marker = detection ? detection->spawnPoint : nullptr;
    } else if (level == -2) {
        marker = testDriveSpawnTransform;
    } else if (level == -1) {
        marker = freeModeSpawnTransform;
    }
    if (marker) SpawnCar(marker);

    // Both ends count as timed: levels 21 and 40 are, 20 and 41 are not.
    if (level >= 21 && level <= 40) {
        if (timeDisplayer) timeDisplayer->SetActive(true);
        timeMode = true;
    } else if (timeDisplayer) {
        timeDisplayer->SetActive(false);
    }
    levelDetection = levels ? levels->GetComponent<LevelDetection>() : nullptr;
}

void LevelController::SpawnCar(GameObject* spawnTransform) {
    if (!spawnTransform || !cars) return;
    // Test drive has a car key of its own, so the player's selected car stays as saved.
    int index =
        SavedKeys::SelectedLevel.Get() == -2 ? SavedKeys::TestDriveCar.Get() : SavedKeys::SelectedCar.Get();
    currentCar = cars->child(static_cast<size_t>(index));
    if (!currentCar) return;
    currentCar->transform.SetPosition(spawnTransform->transform.position());
    currentCar->transform.SetRotation(spawnTransform->transform.rotation());
    currentCar->SetActive(true);
}

bool LevelController::ParkingCompleted() {
    if (!canIncreaseParkingArea) return false;
    // With no level set up (free mode, test drive) there is nothing to count.
    if (!levelDetection || !levelDetection->parkingAreasController) return false;
    // The lock goes on before the other steps, since the detection can have several counts
    // pending: the first is taken and the rest get false until the lock lifts.
    canIncreaseParkingArea = false;
    if (AccuracyStars* accuracy = AccuracyStars::Instance.Get())
        if (currentCar && levelDetection->currentParkingArea)
            accuracy->RecordParking(*currentCar, *levelDetection->currentParkingArea);
    ++completedParkings;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get())
        analytics->LevelProgressFinish(SavedKeys::SelectedLevel.Get());
    // Must follow the steps above: it moves currentParkingArea on, while the accuracy record needs
    // the area just parked, and it compares completedParkings with the number of areas, so the
    // third of three parkings must already read 3.
    levelDetection->SetTheNextParkingAreaActive();
    Tweens::DelayedCall(
        *this, kParkingLockSeconds, [this] { canIncreaseParkingArea = true; }, true);
    return true;
}

void LevelController::GameOver() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get())
        analytics->LevelProgressFailed(SavedKeys::SelectedLevel.Get());
    stopTimer = true;
    if (levelDetection && levelDetection->uiController) levelDetection->uiController->GameOver();
}

}  // namespace lw
