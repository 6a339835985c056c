#pragma once
// On a screen narrower than 16:9 (4:3, a tall window) the driving camera opens its vertical field of view
// so that it still takes in as much from side to side as on a 16:9 screen, up to `maxFieldOfView`: the
// bays beside the car stay in sight. Wider screens keep the designed field of view (they see more at the
// sides). The camera's own field of view, read at the start, is the 16:9 one.
#include "engine/core/Component.h"

namespace lw {

class Camera;

class HorizontalViewKeeper : public Component {
  public:
    static constexpr float kReferenceAspect = 16.0f / 9.0f;
    float maxFieldOfView = 90;  // degrees, vertical

    // The vertical field of view that shows a 16:9 screen's width at `designed` degrees on a screen of
    // this width / height.
    static float FieldOfViewFor(float designed, float aspect, float maxFieldOfView);

    void Start() override;
    void LateUpdate() override;

  private:
    Camera* camera_ = nullptr;
    float designed_ = 60;
};

}  // namespace lw
