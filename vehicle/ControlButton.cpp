/*
 * Turns the pressed state into `input` each frame, either at once or as a ramp on unscaled time.
 */
#include "vehicle/ControlButton.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace lw {

void ControlButton::Update() {
    if (!gradual) {
        input = pressed_ ? 1.0f : 0.0f;
        return;
    }
    float dt = engine().time.unscaledDeltaTime;
    input = pressed_ ? std::min(1.0f, input + riseRate * dt) : std::max(0.0f, input - fallRate * dt);
}

// Clears the input too, so a half-risen pedal does not resume later.
void ControlButton::OnDisable() {
    pressed_ = false;
    input = 0;
}

}  // namespace lw
