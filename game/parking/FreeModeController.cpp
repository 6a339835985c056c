/*
 * Applies the driving globals in any mode, then, in free mode alone, disables the level
 * controllers and level detections found under the scene's roots.
 */
#include "game/parking/FreeModeController.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingVehicleSettings.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void FreeModeController::Awake() {
    ParkingVehicleSettings::ApplyDrivingGlobals();
}

void FreeModeController::Start() {
    // Only -1 is free mode; test drive (-2) returns here too and keeps its LevelController, which
    // places the test car.
    if (SavedKeys::SelectedLevel.Get() != -1) return;
    const Scene& scene = engine().scene();
    std::vector<LevelController*> controllers;
    std::vector<LevelDetection*> detections;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        scene.root(i)->GetComponentsInChildren<LevelController>(controllers, true);
        scene.root(i)->GetComponentsInChildren<LevelDetection>(detections, true);
    }
    for (auto* c : controllers) c->SetEnabled(false);
    for (auto* d : detections) d->SetEnabled(false);
}

}  // namespace lw
