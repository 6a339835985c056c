#pragma once
// The vehicle controller of one car, on the car's root object next to its Rigidbody. It drives Bullet's
// raycast vehicle inside every physics step: engine with idle creep, automatic gearbox on the gear
// selector, speed-sensitive steering, brakes and handbrake, all tuned from the car's ratings.
//
// The active player car reads the scene's DrivingControls (while they are shown; hidden controls
// give no input); any other car, or any car without controls in its scene, follows `input`.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "vehicle/CarTuning.h"
#include "vehicle/DriveInput.h"
#include "vehicle/Gearbox.h"

namespace lw {

class CarVehicle;
class GameObject;
class Rigidbody;
class SkidMarks;
class VehicleRaycaster;

class CarController : public Component, public PhysicsStepHook {
  public:
    static constexpr int kWheels = 4;  // front left, front right, rear left, rear right
    // The drifting flag's threshold on the sampled rear wheel's lateral slip.
    static constexpr float kDriftSlip = 0.26f;

    CarController();
    ~CarController() override;

    // Designer fields.
    CarTuning tuning;
    DriveInput input;                // the driver when the on-screen controls do not drive this car
    bool controlledByPlayer = true;  // becomes the active player car when shown
    bool customizationMode = false;  // out of the player's hands: brakes to a stop, ignores the controls
    std::array<GameObject*, kWheels> wheelVisuals{};  // moved with suspension, steering and spin
    SkidMarks* skidMarks = nullptr;                   // null: a SkidMarks component on the car, if any
    int skidStripBase = 0;                            // first strip of this car's four in `skidMarks`

    // State, as of the last physics step.
    float speed() const { return speed_; }                // km/h, never negative
    float forwardSpeed() const { return forwardSpeed_; }  // m/s along the car, negative backwards
    bool driftingNow() const { return drifting_; }
    float sampledSlip() const { return slip_; }       // the sampled rear wheel's lateral slip
    float steerAngle() const { return steerAngle_; }  // radians at the centre of the front axle
    GearMode gearMode() const { return gearbox_.mode(); }
    int gear() const { return gearbox_.gear(); }
    float engineRpm() const { return engineOn_ ? gearbox_.rpm() : 0.0f; }
    bool wheelOnGround(int wheel) const;
    bool wheelSliding(int wheel) const;
    float wheelSlip(int wheel) const;

    bool engineRunning() const { return engineOn_; }
    void StartEngine() { engineOn_ = true; }
    void KillEngine() { engineOn_ = false; }
    void KillOrStartEngine() { engineOn_ = !engineOn_; }

    // The car the player drives in the running scenes: the latest shown car that is controlled by the
    // player, or the one set here.
    static CarController* ActivePlayer();
    static void SetActivePlayer(CarController* car);
    // The on-screen engine button.
    static void KillOrStartActivePlayerEngine();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPhysicsStep(float dt) override;

  private:
    DriveInput CurrentInput() const;
    void ReadSettings();
    bool EnsureVehicle();
    void BuildVehicle();
    void ApplyControls(const DriveInput& in, float dt);
    void MeasureSpeed();
    void SampleSlip();
    void RecordSkids();
    void PlaceWheelVisuals();

    Rigidbody* body_ = nullptr;
    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<CarVehicle> vehicle_;
    uint32_t vehicleGeneration_ = 0;
    Gearbox gearbox_;
    bool engineOn_ = true;
    bool settingsRead_ = false;  // at the first of Start and the first physics step
    float steer_ = 0;            // -1..1 after the steering rate
    float steerAngle_ = 0;
    float speed_ = 0, forwardSpeed_ = 0, slip_ = 0;
    bool drifting_ = false;
    std::array<Vec3, kWheels> lastSkid_{};
    std::array<bool, kWheels> skidding_{};
};

}  // namespace lw
