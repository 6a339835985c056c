#pragma once
// Brake lights: every frame the car's stop-lamp material glows ("_EMISSION" on) while the brake button of the
// on-screen driving controls is pressed, and goes dark when it is let go. `input` mirrors the brake input;
// the other fields are kept for the designers and do nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace lw {

class ControlButton;

class Meshdeactive : public Component {
  public:
    MaterialPtr stoplamp;
    ControlButton* brakebutton = nullptr;
    MaterialPtr interior, exterior;
    float theScreenWidth = 0, theScreenHeight = 0, theScreenRatio = 0;
    Color color1{1, 1, 1, 1}, color2{1, 1, 1, 1}, lerpedcolor{1, 1, 1, 1};
    float input = 0;

    void Update() override;
};

}  // namespace lw
