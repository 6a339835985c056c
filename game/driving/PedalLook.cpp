/*
 * Reads the controls every frame and restyles one pedal's image while its input is above 0.02.
 */
#include "game/driving/PedalLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "vehicle/DrivingControls.h"

namespace lw {

void PedalLook::Update() {
    if (!controls || !image) return;
    DriveInput in = controls->Read();
    float value = pedal == Pedal::Gas ? in.gas : pedal == Pedal::Brake ? in.brake : in.handbrake;
    shown_ = value > 0.02f;
    image->color = shown_ ? pressed : idle;
    float s = shown_ ? pressedScale : 1.0f;
    Vec3& scale = image->gameObject().transform.localScale;
    // Keeps the sign of x, so an image mirrored by a negative scale stays mirrored.
    scale = {s * (scale.x < 0 ? -1.0f : 1.0f), s, 1};
}

}  // namespace lw
