#pragma once
// Keys of the driving screens beyond the pedals and steering: C changes the camera view and M shows or
// hides the mirror, while the driving controls are shown. It also hands the player's steering sensitivity
// to the controls every frame.
#include "engine/core/Component.h"

namespace lw {

class CameraViewSwitch;
class DrivingControls;
class Mirror;

class DrivingShortcuts : public Component {
  public:
    DrivingControls* controls = nullptr;
    CameraViewSwitch* cameraSwitch = nullptr;
    Mirror* mirror = nullptr;

    void Update() override;
};

}  // namespace lw
