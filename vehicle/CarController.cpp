/*
 * Drives a car as a Bullet raycast vehicle. Each physics step measures the speed, picks the input,
 * turns it into steering and per-wheel drive, brake and grip, updates the vehicle, then samples
 * slip and lays skid marks. The slip sampled in one step shapes the controls of the next. The
 * vehicle is built on first need and again when the body's generation changes, and LateUpdate only
 * moves the wheel visuals. One slot shared by all cars names the active player car, which takes
 * the driving controls' input.
 */
#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletAccess.h"
#include "engine/physics/BulletConvert.h"
#include "engine/render/SkidMarks.h"
#include "vehicle/CarVehicle.h"
#include "vehicle/DriveInputTap.h"
#include "vehicle/DrivingControls.h"
#include "vehicle/Powertrain.h"
#include "vehicle/VehicleRaycaster.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;
constexpr float kSkidSlip = 0.2f;     // lateral slip that leaves a mark
constexpr float kSkidSpacing = 0.2f;  // metres between recorded points
constexpr float kSkidBreak = 3.0f;    // a longer jump (a teleport) starts a new strip

InstanceSlot<CarController>& PlayerSlot() {
    static InstanceSlot<CarController> slot;
    return slot;
}

// Wheels 0 and 1 are the front pair, 2 and 3 the rear; even numbers sit at negative x, the left
// side.
bool IsFront(int wheel) {
    return wheel < 2;
}

}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

CarController* CarController::ActivePlayer() {
    return PlayerSlot().Get();
}
void CarController::SetActivePlayer(CarController* car) {
    PlayerSlot().Set(car);
}
void CarController::KillOrStartActivePlayerEngine() {
    if (CarController* car = ActivePlayer()) car->KillOrStartEngine();
}

void CarController::Awake() {
    body_ = gameObject().GetComponent<Rigidbody>();
    if (!body_) {
        Log::Warning("CarController on " + gameObject().name + " has no Rigidbody.");
        return;
    }
    body_->mass = tuning.mass;
    body_->centerOfMass = tuning.centerOfMass;
    // Bullet lets slow bodies fall asleep, and wheel impulses do not wake them, so a parked car
    // might not pull away.
    body_->canSleep = false;
    body_->angularDamping = 0.05f;
}

void CarController::Start() {
    // A physics step may come before Start and read the settings first; reading them twice would
    // undo an engine started or stopped in between.
    if (!settingsRead_) ReadSettings();
    if (!skidMarks) skidMarks = gameObject().GetComponent<SkidMarks>();
}

void CarController::ReadSettings() {
    engineOn_ = VehicleSettings::Shared().runEngineAtStart;
    settingsRead_ = true;
}

void CarController::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->AddStepHook(this);
    if (controlledByPlayer) SetActivePlayer(this);
}

void CarController::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->RemoveStepHook(this);
    // Only the active car empties the slot, so disabling another one leaves the player's in place.
    if (ActivePlayer() == this) PlayerSlot().Clear();
    skidding_.fill(false);
    // Ending the strips keeps a mark from being drawn on from here when the car is enabled again
    // elsewhere.
    if (skidMarks)
        for (int i = 0; i < kWheels; ++i) skidMarks->EndStrip(skidStripBase + i);
}

// Like the two queries below, answers for a missing vehicle or a wheel number out of range instead
// of failing.
bool CarController::wheelOnGround(int wheel) const {
    return vehicle_ && wheel >= 0 && wheel < kWheels && vehicle_->state(wheel).onGround;
}
bool CarController::wheelSliding(int wheel) const {
    return vehicle_ && wheel >= 0 && wheel < kWheels && vehicle_->state(wheel).sliding;
}
float CarController::wheelSlip(int wheel) const {
    return vehicle_ && wheel >= 0 && wheel < kWheels ? vehicle_->state(wheel).lateralSlip : 0.0f;
}

// The active player car reads the driving controls; other cars, and the player's when no controls
// exist, use the `input` field.
DriveInput CarController::CurrentInput() const {
    if (controlledByPlayer && ActivePlayer() == this)
        if (DrivingControls* controls = DrivingControls::Instance()) return controls->Read();
    return input;
}

bool CarController::EnsureVehicle() {
    if (!body_ || !BulletBodyOf(*body_)) return false;
    // The vehicle keeps a pointer to the chassis it was built on, so a new generation calls for a
    // new vehicle.
    if (!vehicle_ || vehicleGeneration_ != body_->generation()) BuildVehicle();
    return vehicle_ != nullptr;
}

void CarController::BuildVehicle() {
    btRigidBody* chassis = BulletBodyOf(*body_);
    PhysicsWorld* world = PhysicsWorld::Of(engine());
    if (!chassis || !world) return;
    // The old vehicle points at the old raycaster, so it has to go first.
    vehicle_.reset();
    raycaster_ = std::make_unique<VehicleRaycaster>(world->bullet().world(), chassis);
    btRaycastVehicle::btVehicleTuning vt;
    vt.m_suspensionStiffness = tuning.suspensionStiffness;
    vt.m_suspensionCompression = tuning.suspensionCompression;
    vt.m_suspensionDamping = tuning.suspensionRelaxation;
    vt.m_maxSuspensionTravelCm = tuning.suspensionTravel * 100;
    vt.m_frictionSlip = tuning.frontGrip;
    // The cap holds for each wheel: three times the car's weight.
    vt.m_maxSuspensionForce = tuning.mass * kGravity * 3;
    vehicle_ = std::make_unique<CarVehicle>(vt, chassis, raycaster_.get());
    // Axis numbers for right, up and forward: x, y and z.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // Wheels touch the ground at the car's origin height when the springs carry the car at rest.
    float sag = kGravity / (4 * std::max(1.0f, tuning.suspensionStiffness));
    // Bullet scales stiffness by the chassis mass, so mass drops out of the sag: a stiffness of 35
    // gives 9.81 / 140 = 0.07 m. With a radius and a rest length of 0.3 the mount then sits 0.53
    // above the car's origin.
    float top = tuning.wheelRadius + tuning.suspensionRestLength - sag;
    for (int i = 0; i < kWheels; ++i) {
        float x = (i % 2 == 0 ? -0.5f : 0.5f) * tuning.track;
        float z = (IsFront(i) ? 0.5f : -0.5f) * tuning.wheelbase;
        // Bullet's chassis frame has its origin at the centre of mass, so the mounts are given
        // relative to it; PlaceWheelVisuals adds the offset back.
        Vec3 connection = Vec3{x, top, z} - tuning.centerOfMass;
        btWheelInfo& w = vehicle_->addWheel(ToBt(connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            tuning.suspensionRestLength, tuning.wheelRadius, vt, IsFront(i));
        w.m_rollInfluence = tuning.rollInfluence;
    }
    vehicle_->resetSuspension();
    vehicleGeneration_ = body_->generation();
    steer_ = 0;
    skidding_.fill(false);
}

// Needs a built vehicle and this step's forwardSpeed_, while slip_ still comes from the step
// before. It has to run before updateVehicle, which uses the wheel controls set here.
void CarController::ApplyControls(const DriveInput& in, float dt) {
    const VehicleSettings& settings = VehicleSettings::Shared();
    HandlingPreset h = HandlingFor(settings.behaviorPreset);
    btRigidBody& chassis = *vehicle_->getRigidBody();
    btVector3 velocity = chassis.getLinearVelocity();

    bool driven = !customizationMode;
    float gas = driven ? Clamp01(in.gas) : 0.0f;
    // Comes before the drive force is worked out, so the step that starts the engine already
    // pulls.
    if (!engineOn_ && driven && settings.startEngineOnGas && gas > 0.05f) engineOn_ = true;
    gearbox_.Update(in.gear, forwardSpeed_, gas, tuning);
    float drive = engineOn_ && driven ? DriveForce(tuning, gearbox_.mode(), gas, forwardSpeed_) : 0.0f;
    // Customisation mode holds the car on its foot brake (no handbrake: it stops straight).
    float brake = driven ? Clamp01(in.brake) : 1.0f;
    float hand = driven ? Clamp01(in.handbrake) : 0.0f;

    // Steering: the wheel moves at a limited rate, and the angle it may reach shrinks with speed so
    // that full steering asks about as much side grip as the tyres have (more in the drift preset).
    float target = driven ? Clamp(in.steer, -1, 1) : 0.0f;
    float step = tuning.steerRate * dt;
    // At a steerRate of 2 and a step of 0.02 s the wheel moves 0.04 per step, half a second from
    // centre to full.
    steer_ = Clamp(steer_ + Clamp(target - steer_, -step, step), -1, 1);
    float v = velocity.length();
    float lateral = h.steerGripShare * tuning.steerGripShare * tuning.frontGrip * kGravity;
    // A turn of radius R needs a side acceleration of v² / R, and tan(angle) is wheelbase / R.
    // With 10 m/s² available and a wheelbase of 2.5 m, 10 m/s allows atan(0.25), about 14 degrees,
    // and 5 m/s allows 45. Near standstill the floor under v² avoids a division by zero and the
    // lock decides.
    float limit = std::atan(lateral * tuning.wheelbase / std::max(v * v, 1e-3f));
    float lock = tuning.steerLock * h.steerLockScale;
    steerAngle_ = steer_ * std::min(lock, limit);
    if (h.counterSteer > 0 && driven && forwardSpeed_ > 3) {
        btVector3 sideways = chassis.getCenterOfMassTransform().getBasis().getColumn(0);
        // The angle between the nose and the motion. Part of it is added towards the side the car
        // slides to: a counterSteer of 0.5 turns a 20 degree slide into 10 degrees more. Only the
        // lock limits the sum, not the speed limit above.
        float slipAngle = std::atan2(velocity.dot(sideways), forwardSpeed_);
        steerAngle_ = Clamp(steerAngle_ + h.counterSteer * slipAngle, -lock, lock);
    }
    float inner = steerAngle_, outer = steerAngle_;
    if (std::fabs(steerAngle_) > 1e-4f) {  // Ackermann: the inner wheel turns tighter
        float radius = tuning.wheelbase / std::tan(std::fabs(steerAngle_));
        float sign = steerAngle_ > 0 ? 1.0f : -1.0f;
        // With a wheelbase of 2.5, a radius of 10 and a track of 1.6, the inner wheel gets
        // atan(2.5 / 9.2), about 15.2 degrees, and the outer atan(2.5 / 10.8), about 13. The floor
        // of 0.1 keeps the divisor positive when the radius falls below half the track.
        inner = sign * std::atan(tuning.wheelbase / std::max(0.1f, radius - tuning.track / 2));
        outer = sign * std::atan(tuning.wheelbase / (radius + tuning.track / 2));
    }
    bool right = steerAngle_ > 0;
    vehicle_->setSteeringValue(right ? outer : inner, 0);
    vehicle_->setSteeringValue(right ? inner : outer, 1);
    vehicle_->setSteeringValue(0, 2);
    vehicle_->setSteeringValue(0, 3);

    // A negative share in the preset means the car's own tuning decides.
    float frontShare = h.frontDriveShare >= 0 ? h.frontDriveShare : tuning.frontDriveShare;
    for (int i = 0; i < kWheels; ++i) {
        CarVehicle::WheelControl& c = vehicle_->controls[static_cast<size_t>(i)];
        bool front = IsFront(i);
        // The half splits an axle's share between its two wheels: a drive of 4000 with a front
        // share of 0.4 gives 800 to each front wheel and 1200 to each rear one.
        c.driveForce = drive * (front ? frontShare : 1 - frontShare) * 0.5f;
        c.brakeForce =
            brake * tuning.brakeForce * (front ? tuning.brakeFrontShare : 1 - tuning.brakeFrontShare) * 0.5f;
        if (!front) c.brakeForce += hand * tuning.handbrakeForce * 0.5f;
        c.grip = front ? tuning.frontGrip
                       : tuning.rearGrip * h.rearGripScale * LerpF(1, h.handbrakeRearGrip, hand);
    }
    float share = h.driveGripShare;
    if (std::fabs(slip_) > kDriftSlip && h.unsteeredSlideDriveShare < share) {
        // Counter-steering: the steering points the same way as the rear's slip.
        float counter = Clamp01(steer_ * (slip_ > 0 ? 1.0f : -1.0f) / 0.25f);
        // Full counter-steer counts from a quarter of the steering: steer_ at 0.125 towards the
        // slip gives 0.5, midway between the two shares, and steering the other way gives 0.
        share = LerpF(h.unsteeredSlideDriveShare, share, counter);
    }
    vehicle_->driveGripShare = share;
    vehicle_->rollingResistance = tuning.rollingResistance;
    // Drag grows with v²: velocity supplies one factor and the direction, v the other, and dt
    // turns the force into an impulse. At 20 m/s with a dragArea of 0.7 the force is 168 N.
    chassis.applyCentralImpulse(-velocity * (0.5f * kAirDensity * tuning.dragArea * v * dt));

    if (h.spinDamping > 0 && driven) {
        // Fades in from a slip of 0.5 to full at 0.9, so 0.7 gives half, and ordinary cornering
        // stays undamped.
        float beyond = Clamp01((std::fabs(slip_) - 0.5f) / 0.4f);
        if (beyond > 0) {
            btVector3 up = chassis.getCenterOfMassTransform().getBasis().getColumn(1);
            float inverseYawInertia = up.dot(chassis.getInvInertiaTensorWorld() * up);
            float yawRate = chassis.getAngularVelocity().dot(up);
            // Dividing by the inverse inertia makes the loss of yaw rate independent of the car's
            // mass: a spinDamping of 2 at half strength over 0.02 s takes off 2 percent. An
            // inverse inertia of zero must not reach the division.
            if (inverseYawInertia > 0)
                chassis.applyTorqueImpulse(up * (-yawRate * h.spinDamping * beyond * dt / inverseYawInertia));
        }
    }
}

void CarController::MeasureSpeed() {
    // Read before this step's wheel forces: the velocity the car moved with over the last step. (After
    // them it carries the springs' lift that gravity takes back within the step.)
    btRigidBody& chassis = *vehicle_->getRigidBody();
    btVector3 velocity = chassis.getLinearVelocity();
    // speed_ is in km/h and has no sign; forwardSpeed_ stays in m/s and is negative when rolling
    // backwards.
    speed_ = velocity.length() * 3.6f;
    forwardSpeed_ = velocity.dot(chassis.getCenterOfMassTransform().getBasis().getColumn(2));
}

void CarController::SampleSlip() {
    // The sampled wheel: the rear left, or the rear right while the left one is off the ground.
    const CarVehicle::WheelState& left = vehicle_->state(2);
    const CarVehicle::WheelState& right = vehicle_->state(3);
    // With both rear wheels in the air the slip is 0, so a jump does not count as a drift.
    slip_ = left.onGround ? left.lateralSlip : (right.onGround ? right.lateralSlip : 0.0f);
    drifting_ = std::fabs(slip_) > kDriftSlip;
}

void CarController::RecordSkids() {
    if (!skidMarks) return;
    bool off = VehicleSettings::Shared().noSkidMarks;
    for (int i = 0; i < kWheels; ++i) {
        const CarVehicle::WheelState& s = vehicle_->state(i);
        float slip = std::fabs(s.lateralSlip);
        // The second case catches wheels that slide along their rolling direction with little side
        // slip, as under hard braking, once they move faster than 1.5 m/s.
        bool marking =
            !off && s.onGround && (slip > kSkidSlip || (s.sliding && std::fabs(s.longitudinalSpeed) > 1.5f));
        size_t w = static_cast<size_t>(i);
        if (!marking) {
            if (skidding_[w]) skidMarks->EndStrip(skidStripBase + i);
            skidding_[w] = false;
            continue;
        }
        Vec3 point = FromBt(s.contact);
        float gap = Distance(point, lastSkid_[w]);
        // lastSkid_ stays as it was here, so short moves add up to the spacing; updating it would
        // keep a slow car from ever adding a point.
        if (skidding_[w] && gap < kSkidSpacing) continue;
        if (skidding_[w] && gap > kSkidBreak) skidMarks->EndStrip(skidStripBase + i);
        // Strength runs from 0.4 at a slip of 0.2 through 0.7 at 0.35 to full at 0.5.
        float strength = Clamp01(0.4f + 2 * (slip - kSkidSlip));
        skidMarks->AddPoint(skidStripBase + i, point, FromBt(s.normal), tuning.wheelWidth, strength);
        lastSkid_[w] = point;
        skidding_[w] = true;
    }
}

void CarController::OnPhysicsStep(float dt) {
    if (!settingsRead_) ReadSettings();
    if (!EnsureVehicle()) {
        // Without a vehicle the last readings would otherwise stay visible as if the car still
        // moved.
        speed_ = forwardSpeed_ = slip_ = 0;
        drifting_ = false;
        return;
    }
    MeasureSpeed();
    DriveInput in = CurrentInput();
    // The tap gets the player car's input before it is applied, and no other car's.
    if (DriveInputTap* tap = DriveInputTap::Current(); tap && controlledByPlayer && ActivePlayer() == this)
        tap->OnPlayerInput(*this, in);
    ApplyControls(in, dt);
    vehicle_->updateVehicle(dt);
    // Slip and contacts are results of updateVehicle, so sampling and skid marks have to follow
    // it.
    SampleSlip();
    RecordSkids();
}

void CarController::PlaceWheelVisuals() {
    if (!vehicle_) return;
    for (int i = 0; i < kWheels; ++i) {
        GameObject* wheel = wheelVisuals[static_cast<size_t>(i)];
        if (!wheel) continue;
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        Vec3 connection = FromBt(info.m_chassisConnectionPointCS) + tuning.centerOfMass;
        // The wheel hangs below its mount by the spring's present length, so it follows the ground
        // as the spring works.
        wheel->transform.localPosition = connection - Vec3{0, info.m_raycastInfo.m_suspensionLength, 0};
        // The right-hand rotation applies first: the wheel rolls about its axle, then steers. The
        // other way round, the rolling would tip the steered axle over.
        wheel->transform.localRotation =
            Quat::AxisAngle({0, 1, 0}, info.m_steering) * Quat::AxisAngle({1, 0, 0}, info.m_rotation);
    }
}

void CarController::LateUpdate() {
    PlaceWheelVisuals();
}

}  // namespace lw
