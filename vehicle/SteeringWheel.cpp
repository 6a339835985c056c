/*
 * The pointer handlers turn the held wheel, steer() scales its angle into the input, and Update
 * unwinds it after release and poses the picture.
 */
#include "vehicle/SteeringWheel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace lw {

float SteeringWheel::steer() const {
    return maximumSteeringAngle > 0 ? Clamp(angle_ / maximumSteeringAngle, -1, 1) : 0.0f;
}

Vec2 SteeringWheel::Center() const {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) return rect->WorldRect().center();
    return center;
}

void SteeringWheel::OnPointerDown(const PointerEventData& e) {
    held_ = true;
    last_ = e.position;
}

void SteeringWheel::OnDrag(const PointerEventData& e) {
    if (!held_) return;
    Vec2 c = Center();
    Vec2 a = last_ - c, b = e.position - c;
    // Moved on before the hub test, so a drag across the hub skips those steps instead of adding
    // one jump on the way out.
    last_ = e.position;
    // Too close to the hub the direction is noise.
    if (a.x * a.x + a.y * a.y < 100 || b.x * b.x + b.y * b.y < 100) return;
    // Cross and dot product give the signed angle between the two directions, within -180..180, so
    // passing straight left causes no jump.
    float turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kRadToDeg;  // counter-clockwise +
    angle_ = Clamp(angle_ - turn, -maximumSteeringAngle, maximumSteeringAngle);
}

void SteeringWheel::OnPointerUp(const PointerEventData& /*e*/) {
    held_ = false;
}

void SteeringWheel::Update() {
    if (!held_) {
        float step = releaseSpeed * engine().time.unscaledDeltaTime;
        // Snaps to zero within one step, so it cannot swing past the centre.
        angle_ = std::fabs(angle_) <= step ? 0.0f : angle_ - std::copysign(step, angle_);
    }
    float picture = held_ || std::fabs(shown_) < 1e-3f ? angle_ : shown_ * maximumSteeringAngle;
    transform().localRotation = Quat::AxisAngle({0, 0, 1}, -picture * kDegToRad);
}

void SteeringWheel::OnDisable() {
    held_ = false;
    angle_ = shown_ = 0;
}

}  // namespace lw
