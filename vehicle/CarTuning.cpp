#include "vehicle/CarTuning.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;

// What the body class decides.
struct ClassTraits {
    float wheelRadius, wheelWidth, clearance, comHeight, frontLoad, frontDrive, grip, rideHz, restLength,
        travel, lockDeg, redline;
    int gears;
};

ClassTraits TraitsOf(CarClass c) {
    switch (c) {
        case CarClass::Hatchback:
            return {0.29f, 0.19f, 0.15f, 0.50f, 0.61f, 1.0f, 1.00f, 1.45f, 0.32f, 0.18f, 37, 6500, 5};
        case CarClass::SUV:
            return {0.36f, 0.24f, 0.21f, 0.68f, 0.55f, 0.5f, 0.95f, 1.20f, 0.38f, 0.24f, 34, 6000, 6};
        case CarClass::Supersport:
            return {0.33f, 0.27f, 0.11f, 0.42f, 0.45f, 0.0f, 1.12f, 1.70f, 0.28f, 0.12f, 32, 8000, 7};
        case CarClass::Sedan:
            break;
    }
    return {0.31f, 0.21f, 0.15f, 0.50f, 0.59f, 1.0f, 1.02f, 1.35f, 0.33f, 0.18f, 35, 6500, 6};
}

}  // namespace

HandlingPreset HandlingFor(BehaviorPreset preset) {
    HandlingPreset h;
    if (preset == BehaviorPreset::Drift) {
        // Rear-wheel drive with a looser rear, no traction control and steering that may ask for more
        // than the tyres give: the car slides under handbrake and under power, and holds an angle while
        // the player counter-steers (the drive fades without it, so a slide left alone lasts a couple of
        // seconds and a long one takes steering).
        h.rearGripScale = 0.85f;
        h.handbrakeRearGrip = 0.3f;
        h.frontDriveShare = 0;
        h.driveGripShare = 1;
        h.steerGripShare = 2.2f;
        h.steerLockScale = 1.15f;
        h.spinDamping = 6;
        h.counterSteer = 0.3f;
        h.unsteeredSlideDriveShare = 0.3f;
    }
    return h;
}

CarTuning MakeCarTuning(const CarRatings& r) {
    ClassTraits k = TraitsOf(r.bodyClass);
    float accel = Clamp(r.acceleration, 0, 100);
    float brake = Clamp(r.brakePower, 0, 100);
    CarTuning t;

    t.mass = std::max(300.0f, r.mass);
    t.length = std::max(2.5f, r.length);
    t.width = std::max(1.3f, r.width);
    t.height = std::max(1.0f, r.height);
    t.wheelbase = Clamp(r.wheelbase, 1.8f, t.length - 0.6f);
    t.wheelRadius = k.wheelRadius;
    t.wheelWidth = k.wheelWidth;
    t.track = t.width - t.wheelWidth - 0.08f;
    t.groundClearance = k.clearance;
    // Front-heavy cars carry their centre of mass ahead of the wheelbase's middle.
    t.centerOfMass = {0, k.comHeight, t.wheelbase * (k.frontLoad - 0.5f)};

    float omega = 2 * kPi * k.rideHz;
    t.suspensionStiffness = omega * omega / 4;
    t.suspensionCompression = 0.35f * omega / 2;
    t.suspensionRelaxation = 0.55f * omega / 2;
    t.suspensionRestLength = k.restLength;
    t.suspensionTravel = k.travel;

    t.frontGrip = k.grip;
    t.rearGrip = k.grip * 1.05f;  // a touch more at the rear: the car understeers before it spins

    // Power to weight grows with the acceleration rating: about 45 W/kg at 38, 80 at 55, 300 at 95.
    float wattsPerKg = std::max(25.0f, 45.0f * std::exp((accel - 38) * 0.033f));
    t.enginePower = wattsPerKg * t.mass;
    t.maxDriveForce = (2.0f + 0.045f * accel) * t.mass;
    t.topSpeed = std::max(20.0f, r.maxSpeed) / 3.6f;
    // Drag sized so the engine still has some pull left at the top speed, where the governor ends it.
    float v = t.topSpeed;
    float dragAtTop = 0.72f * t.enginePower / v - t.rollingResistance * t.mass * kGravity;
    t.dragArea = std::max(0.3f, dragAtTop / (0.5f * kAirDensity * v * v));
    t.reverseTopSpeed = 20 / 3.6f;
    t.reverseForce = 3.0f * t.mass;
    t.creepSpeed = 6.5f / 3.6f;
    t.creepForce = 0.10f * t.mass * kGravity;
    t.engineBrakeForce = 0.035f * t.mass * kGravity;
    t.frontDriveShare = k.frontDrive;
    t.gearCount = k.gears;
    t.redlineRpm = k.redline;

    // Full braking: about 8 m/s² for the weakest brakes, nearly 10 for the best.
    t.brakeForce = (6.5f + 0.035f * brake) * t.mass;
    t.brakeFrontShare = 0.65f;
    t.handbrakeForce = 0.5f * t.mass * kGravity;

    t.steerLock = k.lockDeg * kDegToRad;
    return t;
}

}  // namespace lw
