/*
 * Turns pointer drags into turntable spin and camera height. Start takes the height from the
 * follow camera, or from this object's own position when there is none, and clamps it; each Drag
 * then adjusts that height and writes it back to the follow camera.
 */
#include "game/garage/cameraorbit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasScaler.h"
#include "vehicle/CarCamera.h"

namespace lw {

float cameraorbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

CarCamera* cameraorbit::Follow() {
    return hedef ? hedef : gameObject().GetComponent<CarCamera>();
}

void cameraorbit::Start() {
    x = transform().rotation().YawDegrees();
    CarCamera* follow = Follow();
    y = Clamp(follow ? follow->smoothFollowSettings.height : transform().position().y, yMinLimit, yMaxLimit);
    if (auto* body = gameObject().GetComponent<Rigidbody>()) body->freezeRotation = true;
}

void cameraorbit::Drag() {
    pressing = true;
    const Vec2 move = engine().input.pointerDelta();
    const Vec2 screen = CanvasScaler::size();
    // This is the turn of one step, not a running angle: at xSpeed 250, a drag over a tenth of the
    // screen width gives 36 degrees.
    x = move.x / screen.x * xSpeed * 0.02f * kDegreesPerScreenWidth;
    y = y - move.y / screen.y * ySpeed * 0.02f * kMetresPerScreenHeight;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    if (target) target->localRotation = target->localRotation * Quat::Yaw(x);
    if (CarCamera* follow = Follow()) follow->smoothFollowSettings.height = y;
}

}  // namespace lw
