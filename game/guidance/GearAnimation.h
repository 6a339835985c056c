#pragma once
// Blinks a button (its target graphic) to `highlightedColor` and back, 100 times.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class GearAnimation : public Component {
  public:
    static constexpr int kLoops = 100;
    Color highlightedColor{1.0f, 0.82f, 0.25f, 1};
    float duration = 1;

    void Start() override;
};

}  // namespace lw
