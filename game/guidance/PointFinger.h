#pragma once
// A tutorial hint that repeats one motion forever, each time from the start: a finger (an object whose
// name contains "Finger") slides to local Y `moveY`; anything else fills its image up to full.
#include "engine/core/Component.h"
#include "engine/core/Ease.h"

namespace lw {

class PointFinger : public Component {
  public:
    float moveY = 0;
    float time = 1;
    EaseCurve ease = Ease::InOutQuad;

    void Start() override;
};

}  // namespace lw
