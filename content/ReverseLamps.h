#pragma once
// Reverse lamps: every frame the lamp material of its car shines ("_EMISSION" on) while the car's gearbox
// is in reverse, and goes dark in drive and neutral.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace lw {

class CarController;

class ReverseLamps : public Component {
  public:
    MaterialPtr lamp;

    void Start() override;
    void Update() override;

  private:
    CarController* controller_ = nullptr;
};

}  // namespace lw
