#pragma once
// How a car drives: body measures, suspension, tyres, engine, brakes and steering. MakeCarTuning derives
// all of it from a catalogue entry's ratings and measures, so a higher rating drives visibly better.
// The car's origin is on the ground, midway between the axles; +z forward, +x right.
#include "engine/core/Math.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

enum class CarClass { Sedan, Hatchback, SUV, Supersport };

// A catalogue entry as the vehicle sees it.
struct CarRatings {
    float acceleration = 50;                                              // 0..100
    float maxSpeed = 200;                                                 // km/h
    float brakePower = 50;                                                // 0..100
    float length = 4.3f, width = 1.8f, height = 1.45f, wheelbase = 2.7f;  // metres
    float mass = 1300;                                                    // kilograms
    CarClass bodyClass = CarClass::Sedan;
};

struct CarTuning {
    // Body
    float mass = 1300;
    float length = 4.3f, width = 1.8f, height = 1.45f, wheelbase = 2.7f;
    float track = 1.55f;  // between the left and right wheel centres
    float wheelRadius = 0.31f, wheelWidth = 0.21f;
    float groundClearance = 0.15f;  // under the body at rest
    Vec3 centerOfMass{0, 0.5f, 0.1f};

    // Suspension. Stiffness and damping are per kilogram of car and per wheel, as Bullet's vehicle takes
    // them.
    float suspensionRestLength = 0.35f;
    float suspensionStiffness = 20;
    float suspensionCompression = 2.2f;
    float suspensionRelaxation = 3.2f;
    float suspensionTravel = 0.2f;
    float rollInfluence = 0.15f;  // share of the tyres' side forces that rolls the body

    // Tyres: friction coefficients of the front and rear axle.
    float frontGrip = 1.0f, rearGrip = 1.05f;

    // Engine and gearbox
    float enginePower = 100000;  // watts at the wheels
    float maxDriveForce = 7000;  // newtons: traction-limited launch
    float topSpeed = 55;         // m/s: the engine stops pulling here
    float reverseTopSpeed = 20 / 3.6f;
    float reverseForce = 3500;
    float creepSpeed = 6.5f / 3.6f;  // an automatic in gear with no gas settles a little below this
    float creepForce = 1300;
    float engineBrakeForce = 450;  // no gas above creep speed
    float frontDriveShare = 1;     // 1 front-wheel drive, 0 rear-wheel drive
    int gearCount = 6;
    float idleRpm = 800, redlineRpm = 6500;

    // Brakes
    float brakeForce = 11000;  // newtons at full pedal, all wheels
    float brakeFrontShare = 0.65f;
    float handbrakeForce = 6000;  // newtons, rear wheels

    // Steering
    float steerLock = 36 * kDegToRad;  // wheel angle at full lock
    float steerRate = 4;               // steering travel per second (full lock from centre in 1/4 s)
    // The speed-sensitive limit: the steering never asks more side grip than this share of the tyres'.
    float steerGripShare = 1.15f;

    // Resistance
    float dragArea = 0.6f;  // drag coefficient times frontal area, m²
    float rollingResistance = 0.015f;
};

// How a behaviour preset changes the car's own tuning.
struct HandlingPreset {
    float rearGripScale = 1;
    float handbrakeRearGrip = 0.55f;  // rear grip share left under a full handbrake
    float frontDriveShare = -1;       // -1: the car's own
    float driveGripShare = 0.85f;  // the most of a tyre's grip the drive may use (traction control below 1)
    // While the rear slides and the player does not counter-steer, the drive may use only this share: a
    // slide is held by steering against it, and one left to itself dies instead of turning into circles.
    float unsteeredSlideDriveShare = 1;
    float steerGripShare = 1;  // times the car's
    float steerLockScale = 1;
    // Drift assist: yaw damping per second that grows with the rear slip beyond about 30°, so that a held
    // slide settles into a drift instead of a spin.
    float spinDamping = 0;
    // Counter-steer assist: the front wheels turn this share of the body's slip angle towards the slide.
    float counterSteer = 0;
};

HandlingPreset HandlingFor(BehaviorPreset preset);
CarTuning MakeCarTuning(const CarRatings& ratings);

}  // namespace lw
