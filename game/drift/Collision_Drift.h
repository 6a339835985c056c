#pragma once
// On a drift car's collider: hitting an obstacle banks the running drift at once. The drift's timing is
// left alone, so a car that slides on after the hit keeps the multiplier it had reached.
#include "engine/core/Component.h"

namespace lw {

class DriftSystem;

class Collision_Drift : public Component {
  public:
    DriftSystem* driftSystem = nullptr;  // on this object or the nearest ancestor that has one

    void Start() override;
    void OnCollisionEnter(GameObject& other) override;
};

}  // namespace lw
