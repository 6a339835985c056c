#pragma once
// Binds the gas pedal to the level tutorial: the first frame the player gives gas (pedal, keys or a
// script's held input), the tutorial's GasButton runs.
#include "engine/core/Component.h"

namespace lw {

class DrivingControls;
class Tutorial;

class TutorialGasWatcher : public Component {
  public:
    DrivingControls* controls = nullptr;
    Tutorial* tutorial = nullptr;

    void Update() override;

  private:
    bool wasGiving_ = false;
};

}  // namespace lw
