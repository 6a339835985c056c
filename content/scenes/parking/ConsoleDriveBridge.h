#pragma once
// Feeds the driving inputs a script holds (the console's hold and gear) into the scene's on-screen driving
// controls: pedals and steering as an external input, the gear onto the gear selector when the script moves
// it. Like every input of the controls it does nothing while they are hidden.
#include "engine/core/Component.h"

namespace lw {

class DrivingControls;

class ConsoleDriveBridge : public Component {
  public:
    DrivingControls* controls = nullptr;

    void Update() override;

  private:
    int gearSerial_ = 0;
};

}  // namespace lw
