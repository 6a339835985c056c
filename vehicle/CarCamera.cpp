#include "vehicle/CarCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {

float WrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

float LerpAngle(float from, float to, float t) {
    return from + WrapDegrees(to - from) * Clamp01(t);
}

float YawOf(Vec3 v) {
    return std::atan2(v.x, v.z) * kRadToDeg;
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

CarController* CarCamera::target() const {
    if (CarController* car = target_.Get()) return car;
    return CarController::ActivePlayer();
}

void CarCamera::SetTarget(CarController* car) {
    target_ = car;
    fresh_ = true;
}

void CarCamera::SetTargetObject(GameObject* object) {
    targetObject_ = object;
    fresh_ = true;
}

GameObject* CarCamera::Followed() const {
    if (GameObject* o = targetObject_.Get()) return o;
    CarController* car = target();
    return car ? &car->gameObject() : nullptr;
}

void CarCamera::OnEnable() {
    fresh_ = true;
}

float CarCamera::WantedYaw() const {
    GameObject* car = Followed();
    if (!car) return yaw_;
    Vec3 forward = car->transform.forward();
    if (smoothFollowSettings.followVelocity) {
        Vec3 v = Flat(smoothedVelocity_);
        // Moving forward: look along the motion (it shows where a sliding car goes); reversing or
        // standing: keep behind the car's nose.
        if (v.Length() > 1.0f && Dot(v, forward) > 0) return YawOf(v);
    }
    return YawOf(Flat(forward));
}

Vec3 CarCamera::targetPosition() const {
    GameObject* car = Followed();
    if (!car) return transform().position();
    const auto& s = smoothFollowSettings;
    Vec3 at = car->transform.position();
    return at - Quat::Yaw(WantedYaw()).Forward() * s.distance + Vec3{0, s.height, 0};
}

void CarCamera::LookAt(Vec3 point) {
    Vec3 dir = point - transform().position();
    float across = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    if (across < 1e-5f && std::fabs(dir.y) < 1e-5f) return;
    float yaw = across > 1e-5f ? YawOf(dir) : transform().rotation().YawDegrees();
    float pitch = std::atan2(-dir.y, across) * kRadToDeg;
    transform().SetRotation(Quat::Euler(pitch, yaw, 0));
}

void CarCamera::Snap() {
    GameObject* car = Followed();
    if (!car) return;
    if (mode == CameraMode::Orbit) {
        fresh_ = true;
        OrbitStep(0);
        return;
    }
    yaw_ = WantedYaw();
    height_ = car->transform.position().y + smoothFollowSettings.height;
    fresh_ = false;
    FollowStep(0);
}

void CarCamera::FollowStep(float dt) {
    GameObject* car = Followed();
    if (!car) return;
    const auto& s = smoothFollowSettings;
    Vec3 at = car->transform.position();
    Vec3 velocity{};
    if (auto* body = car->GetComponent<Rigidbody>()) velocity = body->velocity();
    smoothedVelocity_ = Lerp(smoothedVelocity_, velocity, Clamp01(s.velocityDamping * dt));
    if (fresh_) {
        Vec3 from = transform().position();
        Vec3 back = Flat(at - from);
        yaw_ = back.Length() > 1e-3f ? YawOf(back) : WantedYaw();
        height_ = from.y;
        smoothedVelocity_ = velocity;
        fresh_ = false;
    }
    yaw_ = LerpAngle(yaw_, WantedYaw(), s.rotationDamping * dt);
    height_ = LerpF(height_, at.y + s.height, Clamp01(s.heightDamping * dt));
    Vec3 pos = at - Quat::Yaw(yaw_).Forward() * s.distance;
    pos.y = height_;
    transform().SetPosition(pos);
    LookAt(at + Vec3{0, s.height * s.viewHeightRatio, 0});
}

void CarCamera::OrbitStep(float dt) {
    GameObject* car = Followed();
    if (!car) return;
    const auto& s = orbitSettings;
    Vec3 at = car->transform.position();
    if (fresh_) {
        Vec3 offset = transform().position() - at;
        float d = offset.Length();
        orbitDistance_ = orbitDistanceGoal_ = d > 1e-3f ? Clamp(d, s.minDistance, s.maxDistance) : s.distance;
        if (d > 1e-3f) {
            orbitYaw_ = YawOf(Flat(-offset));
            orbitPitch_ = std::atan2(offset.y, Flat(offset).Length()) * kRadToDeg;
        }
        orbitPitch_ = Clamp(orbitPitch_, s.minVerticalAngle, s.maxVerticalAngle);
        orbitYawGoal_ = orbitYaw_;
        orbitPitchGoal_ = orbitPitch_;
        fresh_ = false;
    }
    const Input& in = engine().input;
    if (!orbitNeedsPress || in.pointerHeld()) {
        Vec2 d = in.pointerDelta();
        orbitYawGoal_ += d.x * s.horizontalSpeed * 0.1f;
        orbitPitchGoal_ =
            Clamp(orbitPitchGoal_ - d.y * s.verticalSpeed * 0.1f, s.minVerticalAngle, s.maxVerticalAngle);
    }
    orbitDistanceGoal_ =
        Clamp(orbitDistanceGoal_ - orbitDistanceInput * s.distanceSpeed * 0.1f, s.minDistance, s.maxDistance);
    float damp = dt > 0 ? s.orbitDamping * dt : 1.0f;
    orbitYaw_ = LerpAngle(orbitYaw_, orbitYawGoal_, damp);
    orbitPitch_ = LerpF(orbitPitch_, orbitPitchGoal_, Clamp01(damp));
    orbitDistance_ =
        LerpF(orbitDistance_, orbitDistanceGoal_, Clamp01(dt > 0 ? s.distanceDamping * dt : 1.0f));
    Quat rot = Quat::Euler(orbitPitch_, orbitYaw_, 0);
    transform().SetPosition(at - rot.Forward() * orbitDistance_);
    LookAt(at);
}

void CarCamera::LateUpdate() {
    float dt = engine().time.deltaTime;
    if (mode == CameraMode::Orbit)
        OrbitStep(dt);
    else
        FollowStep(dt);
}

}  // namespace lw
