#pragma once
// The gear selector's letters and the speed beside it: the letter of the selected gear lit and larger, the
// others dim, and the player car's speed in km/h, so that the idle creep in drive or reverse shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class DrivingControls;
class Text;

class GearReadout : public Component {
  public:
    DrivingControls* controls = nullptr;
    Text* drive = nullptr;
    Text* neutral = nullptr;
    Text* reverse = nullptr;
    Text* speed = nullptr;
    Color lit{1.0f, 0.82f, 0.2f, 1};
    Color dim{1, 1, 1, 0.45f};
    float litScale = 1.3f;

    // "4 km/h": the speed rounded to a whole number.
    static std::string SpeedText(float kmh);

    void Update() override;
};

}  // namespace lw
