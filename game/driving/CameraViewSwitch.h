#pragma once
// The camera button of the driving screens: cycles the follow camera through chase, overhead and close,
// and keeps the choice in "CameraView" for every later drive. The player's camera distance and height
// ("CameraDistance", "CameraHeight") are applied every frame, so a change in the settings panel shows at
// once.
#include "engine/core/Component.h"

namespace lw {

class CarCamera;

class CameraViewSwitch : public Component {
  public:
    CarCamera* camera = nullptr;

    // The button (and the C key): the next view, saved.
    void ChangeView();

    void Start() override;
    void Update() override;
};

}  // namespace lw
