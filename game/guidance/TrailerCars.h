#pragma once
// A show car turning on its stand: every frame it turns about the vertical axis by `speed` degrees per
// second.
#include "engine/core/Component.h"

namespace lw {

class TrailerCars : public Component {
  public:
    float speed = 20;
    void Update() override;
};

}  // namespace lw
