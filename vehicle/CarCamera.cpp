/*
 * Places the camera once per LateUpdate, by smooth follow or by orbit, and adds any shake on top.
 * Smooth follow eases yaw, height, distance and aim towards the values the view asks for, then
 * lets the clearance test shorten the way out from the car. Orbit moves goal angles and a goal
 * distance from input and eases the real ones after them. Both share fresh_: while it is set, the
 * next step takes its starting state from the camera's present pose, so enabling the component or
 * changing the target continues from there.
 */
#include "vehicle/CarCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CameraClearance.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {

// Brings an angle into -180 up to but not including 180: 190 becomes -170. fmod keeps the sign of
// its input, so -190 first gives -10, is raised to 350 and ends as 170.
float WrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

// Turns the short way round: from 170 to -170 the difference of -340 wraps to 20, so halfway is
// 180. The result itself may leave the wrapped range, which does no harm because the next
// difference is wrapped again.
float LerpAngle(float from, float to, float t) {
    return from + WrapDegrees(to - from) * Clamp01(t);
}

float YawOf(Vec3 v) {
    return std::atan2(v.x, v.z) * kRadToDeg;
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// The share of the way from `from` to `to` that stays within [lo, hi] on one axis (from inside).
float WithinSlab(float from, float to, float lo, float hi) {
    // A start already outside gets no limit on this axis. From inside, going from 2 to 10 with hi
    // at 6 gives 4 / 8 = 0.5.
    if (from < lo || from > hi) return 1.0f;
    float d = to - from;
    if (d > 1e-5f && to > hi) return (hi - from) / d;
    if (d < -1e-5f && to < lo) return (lo - from) / d;
    return 1.0f;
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

void CarCamera::CycleView() {
    // The modulo leads from the last view back to the first, so the enum values must run from 0
    // without gaps and kCameraViewCount must match them.
    view = static_cast<CameraView>((static_cast<int>(view) + 1) % kCameraViewCount);
}

bool CarCamera::Reversing() const {
    if (!rearViewInReverse || targetObject_.Get()) return false;
    CarController* car = target();
    return car && car->gearMode() == GearMode::Reverse;
}

void CarCamera::WantedPlacement(float& distance, float& height, float& lookRatio) const {
    const auto& s = smoothFollowSettings;
    const auto& v = viewSettings;
    switch (view) {
        case CameraView::Overhead:
            distance = v.overheadBack;
            height = v.overheadHeight * heightScale;
            lookRatio = 0;
            return;
        case CameraView::Close:
            distance = v.closeDistance * distanceScale;
            // The larger of the two, so that looking back never lowers a close view that is set
            // higher than closeRearHeight.
            height = (rear_ ? std::max(v.closeHeight, v.closeRearHeight) : v.closeHeight) * heightScale;
            lookRatio = rear_ ? 0.0f : v.closeViewHeightRatio;
            return;
        case CameraView::Chase:
            break;
    }
    distance = s.distance * distanceScale;
    height = s.height * heightScale;
    lookRatio = rear_ ? 0.0f : s.viewHeightRatio;
}

// Reads rear_ and smoothedVelocity_ as they stand, so FollowStep and Snap refresh rear_ before
// they call this.
float CarCamera::WantedYaw() const {
    GameObject* car = Followed();
    if (!car) return yaw_;
    Vec3 forward = car->transform.forward();
    // The rear view: in front of the car, looking back over it the way it goes.
    if (rear_) return YawOf(Flat(-forward));
    if (smoothFollowSettings.followVelocity) {
        Vec3 v = Flat(smoothedVelocity_);
        // Moving forward: look along the motion (it shows where a sliding car goes); reversing or
        // standing: keep behind the car's nose.
        if (v.Length() > 1.0f && Dot(v, forward) > 0) return YawOf(v);
    }
    return YawOf(Flat(forward));
}

// The undamped ideal place: neither walls nor bounds shorten it.
Vec3 CarCamera::targetPosition() const {
    GameObject* car = Followed();
    if (!car) return transform().position();
    float distance, height, ratio;
    WantedPlacement(distance, height, ratio);
    Vec3 at = car->transform.position();
    return at - Quat::Yaw(WantedYaw()).Forward() * distance + Vec3{0, height, 0};
}

// Scales the way from pivot to `wanted` by pull_, which lives on between frames. With releaseRate
// 2.5 and a step of 0.02 s, a pull_ of 0.5 grows to 0.55, and a full release from 0 takes 0.4 s.
Vec3 CarCamera::Clear(Vec3 pivot, Vec3 wanted, float dt, bool snap) {
    if (!keepClearOfWalls) {
        // Forget an old pull, or the camera would start from it when the option is switched on
        // again.
        pull_ = 1;
        return wanted;
    }
    const auto& v = viewSettings;
    float free = CameraClearance(engine(), pivot, wanted, v.clearRadius, Followed());
    if (hasBounds) {
        // The rectangle is seen from above, so its y holds the world's z.
        free = std::min(free, WithinSlab(pivot.x, wanted.x, boundsMin.x, boundsMax.x));
        free = std::min(free, WithinSlab(pivot.z, wanted.z, boundsMin.y, boundsMax.y));
    }
    // Pull in at once; ease back out once the way is clear.
    if (snap || free < pull_)
        pull_ = free;
    else
        pull_ = std::min(free, pull_ + v.releaseRate * dt);
    Vec3 pulled = pivot + (wanted - pivot) * pull_;
    if (pull_ >= 1.0f) return pulled;
    // Pulled in, the camera also rises by the share of the distance it lost, so that it looks down on the
    // car rather than at its roof; that climb is swept too.
    Vec3 lifted = pulled + Vec3{0, (1.0f - pull_) * Distance(pivot, wanted) * v.pullInLift, 0};
    // With pull_ at 0.6 over 10 m, 4 m are lost and the lift is 1 m. The sweep starts at the pivot
    // again because the lifted line leaves the path already checked. The lift is vertical, so the
    // bounds need no second test.
    float climb = CameraClearance(engine(), pivot, lifted, v.clearRadius, Followed());
    return pivot + (lifted - pivot) * climb;
}

void CarCamera::LookAt(Vec3 point) {
    Vec3 dir = point - transform().position();
    float across = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    if (across < 1e-5f && std::fabs(dir.y) < 1e-5f) return;
    // Straight above or below the point the yaw is undefined; keeping the present one stops the
    // picture from spinning.
    float yaw = across > 1e-5f ? YawOf(dir) : transform().rotation().YawDegrees();
    float pitch = std::atan2(-dir.y, across) * kRadToDeg;
    transform().SetRotation(Quat::Euler(pitch, yaw, 0));
}

// With a dt of 0 the damped values would not move, so the wanted ones are written first. snap_
// then makes the view blend complete and lets Clear take the free share at once, even when it is
// larger than pull_.
void CarCamera::Snap() {
    GameObject* car = Followed();
    if (!car) return;
    if (mode == CameraMode::Orbit) {
        // Orbit has no wanted place of its own, so it restarts from the present offset, held
        // within its limits.
        fresh_ = true;
        OrbitStep(0);
        return;
    }
    rear_ = Reversing();
    yaw_ = WantedYaw();
    float distance, height;
    WantedPlacement(distance, height, lookRatio_);
    distance_ = distance;
    height_ = car->transform.position().y + height;
    // Left set, it would make FollowStep overwrite these values with the old pose.
    fresh_ = false;
    snap_ = true;
    FollowStep(0);
    snap_ = false;
}

void CarCamera::FollowStep(float dt) {
    GameObject* car = Followed();
    if (!car) return;
    const auto& s = smoothFollowSettings;
    Vec3 at = car->transform.position();
    rear_ = Reversing();
    float wantedDistance, wantedHeight, wantedRatio;
    WantedPlacement(wantedDistance, wantedHeight, wantedRatio);
    Vec3 velocity{};
    if (auto* body = car->GetComponent<Rigidbody>()) velocity = body->velocity();
    // The clamp stops a long frame from overshooting: damping 5 over 0.3 s would give 1.5.
    smoothedVelocity_ = Lerp(smoothedVelocity_, velocity, Clamp01(s.velocityDamping * dt));
    if (fresh_) {
        Vec3 from = transform().position();
        Vec3 back = Flat(at - from);
        // Yaw and height start from where the camera stands and glide on from there, while
        // distance and aim begin at their wanted values.
        yaw_ = back.Length() > 1e-3f ? YawOf(back) : WantedYaw();
        height_ = from.y;
        distance_ = wantedDistance;
        lookRatio_ = wantedRatio;
        smoothedVelocity_ = velocity;
        fresh_ = false;
    }
    float viewStep = Clamp01(viewSettings.viewDamping * dt);
    if (snap_) viewStep = 1;
    distance_ = LerpF(distance_, wantedDistance, viewStep);
    lookRatio_ = LerpF(lookRatio_, wantedRatio, viewStep);
    float wantedPast = rear_ && view != CameraView::Overhead ? viewSettings.rearLookPast : 0.0f;
    lookPast_ = LerpF(lookPast_, wantedPast, viewStep);
    yaw_ = LerpAngle(yaw_, WantedYaw(), s.rotationDamping * dt);
    height_ = LerpF(height_, at.y + wantedHeight, Clamp01(s.heightDamping * dt));
    Vec3 pos = at - Quat::Yaw(yaw_).Forward() * distance_;
    // height_ is a world height eased on its own, so a bump under the car reaches the camera
    // softened.
    pos.y = height_;
    Vec3 pivot = at + Vec3{0, viewSettings.pivotHeight, 0};
    Vec3 placed = Clear(pivot, pos, dt, snap_);
    transform().SetPosition(placed);
    // Pulled in, the camera looks further ahead of the car, so that the view keeps most of its direction
    // instead of dropping onto the car's roof.
    Vec3 ahead =
        Quat::Yaw(yaw_).Forward() * (Flat(pos - placed).Length() * viewSettings.pullInLookAhead + lookPast_);
    // Placed 4 m short over the ground, the camera aims 2 m further ahead at a pullInLookAhead of
    // 0.5.
    LookAt(at + ahead + Vec3{0, wantedHeight * lookRatio_, 0});
}

void CarCamera::OrbitStep(float dt) {
    GameObject* car = Followed();
    if (!car) return;
    const auto& s = orbitSettings;
    Vec3 at = car->transform.position();
    if (fresh_) {
        Vec3 offset = transform().position() - at;
        float d = offset.Length();
        // A camera sitting on the car has no usable offset, so it takes the default distance and
        // keeps its previous angles.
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
        // The goal itself is clamped, so dragging past a limit stores nothing that must be dragged
        // back.
        orbitPitchGoal_ =
            Clamp(orbitPitchGoal_ - d.y * s.verticalSpeed * 0.1f, s.minVerticalAngle, s.maxVerticalAngle);
    }
    // Applied per frame without dt: an input of 1 at distanceSpeed 10 moves the goal by 1. Zooming
    // does not need the pointer held.
    orbitDistanceGoal_ =
        Clamp(orbitDistanceGoal_ - orbitDistanceInput * s.distanceSpeed * 0.1f, s.minDistance, s.maxDistance);
    // A dt of 0, as Snap passes, jumps straight to the goals.
    float damp = dt > 0 ? s.orbitDamping * dt : 1.0f;
    orbitYaw_ = LerpAngle(orbitYaw_, orbitYawGoal_, damp);
    orbitPitch_ = LerpF(orbitPitch_, orbitPitchGoal_, Clamp01(damp));
    orbitDistance_ =
        LerpF(orbitDistance_, orbitDistanceGoal_, Clamp01(dt > 0 ? s.distanceDamping * dt : 1.0f));
    Quat rot = Quat::Euler(orbitPitch_, orbitYaw_, 0);
    transform().SetPosition(at - rot.Forward() * orbitDistance_);
    LookAt(at);
}

void CarCamera::Shake(float seconds, float amplitude) {
    // The minimum keeps LateUpdate from dividing by zero. A new shake replaces one still running.
    shakeLength_ = shakeLeft_ = std::max(seconds, 0.01f);
    shakeAmplitude_ = amplitude;
}

void CarCamera::LateUpdate() {
    float dt = engine().time.deltaTime;
    if (mode == CameraMode::Orbit)
        OrbitStep(dt);
    else
        FollowStep(dt);
    if (shakeLeft_ > 0) {
        // Every step places the camera afresh, so the offset never adds up.
        float real = engine().time.unscaledDeltaTime;
        shakeClock_ += real;
        // Fades in a straight line: an amplitude of 0.5 is down to 0.25 at half time. Unscaled
        // time lets it die away even while game time is slowed or stopped.
        float a = shakeAmplitude_ * shakeLeft_ / shakeLength_;
        float t = shakeClock_;
        // Different rates and phases keep the three axes from moving in step.
        Vec3 offset{std::sin(t * 71.0f), std::sin(t * 53.0f + 1.3f) * 0.7f, std::sin(t * 61.0f + 2.1f)};
        transform().SetPosition(transform().position() + offset * a);
        shakeLeft_ -= real;
    }
}

}  // namespace lw
