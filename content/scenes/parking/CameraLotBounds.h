#pragma once
// Keeps the parking scene's follow camera over the lot being played: the bounds are the ground surface of
// the shown level, less a margin. Free driving and test drives (no level shown) leave the camera unbounded.
#include "engine/core/Component.h"

namespace lw {

class CarCamera;

class CameraLotBounds : public Component {
  public:
    float margin = 0.8f;

    // Before the camera's start-up snap, and again every frame (the shown level can change).
    void Start() override;
    void Update() override;
};

}  // namespace lw
