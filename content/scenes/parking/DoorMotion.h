#pragma once
// The gate's door animation: the panel rises while its gate's animator has "Play" set and comes down again
// when it is cleared. The panel carries a kinematic body, so it pushes and blocks as it moves.
#include "engine/core/Component.h"

namespace lw {

class Animator;

class DoorMotion : public Component {
  public:
    float openHeight = 2.4f;  // metres the panel rises
    float speed = 2.0f;       // metres per second

    void Start() override;
    void Update() override;

  private:
    Animator* animator_ = nullptr;
    float closedY_ = 0;
};

}  // namespace lw
