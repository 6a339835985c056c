/*
 * Moves a camera from one point to another over a set time while turning it towards a target, then
 * disables itself. Start places the first frame, and Update advances the clock and draws each
 * later one through Frame.
 */
#include "content/scenes/waterfront/OpeningCinematic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace lw {

void OpeningCinematic::Start() {
    Frame(0);
}

void OpeningCinematic::Update() {
    elapsed_ += Time::deltaTime();
    // A duration of zero or less jumps straight to the end instead of dividing by it.
    const float t = seconds > 0 ? Clamp01(elapsed_ / seconds) : 1.0f;
    Frame(t);
    // Comes after the last frame, so the camera stands exactly at its end point when the
    // controller sees the switch-off.
    if (t >= 1.0f) SetEnabled(false);
}

void OpeningCinematic::Frame(float t) {
    if (!cameraTransform) return;
    // Smooth in and out.
    const float s = t * t * (3 - 2 * t);
    // The eased share starts slowly: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the
    // way.
    const Vec3 p = from + (to - from) * s;
    cameraTransform->SetPosition(p);
    if (!lookAt) return;
    const Vec3 d = lookAt->transform.position() - p;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    // Height is negated so that looking down gives a positive pitch: a target 3 below and 4 away
    // gives about 37 degrees.
    const float pitch = std::atan2(-d.y, flat) * kRadToDeg;
    cameraTransform->SetRotation(Quat::Euler(pitch, yaw, 0));
}

}  // namespace lw
