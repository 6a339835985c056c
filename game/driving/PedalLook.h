#pragma once
// The pressed state of an on-screen pedal: brighter and pushed in while the controls give that input, from
// a finger, a key or a gamepad alike.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class DrivingControls;
class Image;

enum class Pedal { Gas, Brake, Handbrake };

class PedalLook : public Component {
  public:
    DrivingControls* controls = nullptr;
    Image* image = nullptr;
    Pedal pedal = Pedal::Gas;
    Color idle{1, 1, 1, 0.55f};
    Color pressed{1, 1, 1, 0.95f};
    float pressedScale = 0.9f;

    bool shownPressed() const { return shown_; }
    void Update() override;

  private:
    bool shown_ = false;
};

}  // namespace lw
