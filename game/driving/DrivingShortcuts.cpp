/*
 * Does its work only while the controls are active and enabled; otherwise neither key acts and the
 * sensitivity is not refreshed.
 */
#include "game/driving/DrivingShortcuts.h"

#include "engine/core/Engine.h"
#include "game/driving/CameraViewSwitch.h"
#include "game/driving/DrivingPreferences.h"
#include "game/garage/Mirror.h"
#include "vehicle/DrivingControls.h"

namespace lw {

void DrivingShortcuts::Update() {
    if (!controls || !controls->isActiveAndEnabled()) return;
    controls->steerSensitivity = DrivingPreferences::SteeringSensitivity();
    const Input& in = engine().input;
    if (in.GetKeyDown(Key::C) && cameraSwitch) cameraSwitch->ChangeView();
    // Unlike the camera switch, the mirror must itself be active and enabled.
    if (in.GetKeyDown(Key::M) && mirror && mirror->isActiveAndEnabled()) mirror->Click();
}

}  // namespace lw
