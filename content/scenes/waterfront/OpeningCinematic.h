#pragma once
// The drift run's opening shot: the camera sweeps low over the yard toward the waiting car, then the
// cinematic switches itself off, which the run controller takes as "the cinematic has played" (its
// `targetscript`). The controller then moves the camera behind the car and starts the run.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class GameObject;
class Transform;

class OpeningCinematic : public Component {
  public:
    Transform* cameraTransform = nullptr;
    GameObject* lookAt = nullptr;  // the drift spawn point
    Vec3 from{};
    Vec3 to{};
    float seconds = 3.0f;

    void Start() override;
    void Update() override;

  private:
    void Frame(float t);
    float elapsed_ = 0;
};

}  // namespace lw
