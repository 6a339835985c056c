#pragma once
// Free driving: switches the parking sequence off so the car is the only thing the scene sets up.
#include "engine/core/Component.h"

namespace lw {

class FreeModeController : public Component {
  public:
    void Awake() override;
    void Start() override;
};

}  // namespace lw
