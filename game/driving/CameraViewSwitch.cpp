/*
 * Restores the saved view once at the start, then copies the player's camera factors to the camera
 * every frame.
 */
#include "game/driving/CameraViewSwitch.h"

#include "engine/core/Math.h"
#include "game/driving/DrivingPreferences.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarCamera.h"

namespace lw {

void CameraViewSwitch::Start() {
    // A stored number outside 0 to kCameraViewCount - 1 falls back to chase, so the cast cannot
    // yield an unknown view.
    int saved = SavedKeys::CameraView.Get();
    if (camera)
        camera->view =
            saved >= 0 && saved < kCameraViewCount ? static_cast<CameraView>(saved) : CameraView::Chase;
    Update();
}

void CameraViewSwitch::ChangeView() {
    if (!camera) return;
    camera->CycleView();
    SavedKeys::CameraView.Set(static_cast<int>(camera->view));
}

void CameraViewSwitch::Update() {
    if (!camera) return;
    camera->distanceScale = DrivingPreferences::CameraDistance();
    camera->heightScale = DrivingPreferences::CameraHeight();
}

}  // namespace lw
