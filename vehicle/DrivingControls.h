#pragma once
// The on-screen driving controls: a component on the controls' canvas object, which the game's screens
// hide and show. It gathers the pedals, the steering (wheel, left/right buttons or tilt, by the shared
// control type), the handbrake and the gear selector into one DriveInput for the active player car.
// Desktop keys feed the same input: arrows or WASD steer and drive (up gas, down brake), space is the
// handbrake, R puts the gear selector in reverse, E in drive and N in neutral. Key steering ramps to full
// lock and back over about half a second. The game controllers (the engine input's gamepad)
// give `gamepad` each frame: the left stick steers (the steering follows the stick as the keys ramp, out
// at the keys' pace and back to the centre quickly), the right trigger is the gas, the left the brake, A
// the handbrake, the shoulder buttons move the gear selector. A script writes `external`.
// On keys and gamepad, holding brake for a moment at a standstill in drive shifts to reverse, and then
// the pedals swap (down drives backwards, up brakes) until holding up at a standstill shifts back to
// drive; neutral is never left this way. Hidden controls give no input (the gear selector keeps its place).
#include "engine/core/Component.h"
#include "vehicle/DriveInput.h"
#include "vehicle/SteeringRamp.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

class ControlButton;
class Input;
class SteeringWheel;

class DrivingControls : public Component {
  public:
    // The controls of the running scene: the newest that was created.
    static DrivingControls* Instance();

    // Widgets, set by the scene builder; any may be missing.
    ControlButton* gasButton = nullptr;  // pointed at a gradual or an all-or-nothing pedal by the scene
    ControlButton* brakeButton = nullptr;
    ControlButton* handbrakeButton = nullptr;
    ControlButton* leftButton = nullptr;
    ControlButton* rightButton = nullptr;
    SteeringWheel* steeringWheel = nullptr;
    // The gear selector's value 0..1. The scene builder points this at the gear scroll bar's value.
    float gearValue = 1;
    float* gearSelector = &gearValue;
    float gearStep = 0.5f;  // one key press: reverse 0, neutral 0.5, drive 1

    float tiltSensitivity = 1.6f;  // steering per unit of tilt beyond the dead zone
    float tiltDeadZone = 0.05f;
    bool keyboard = true;
    float keyGasRate = 4;                // key gas rises to full in 1/4 s
    float keySteerRate = 2.1f;           // key steering travel per second: full lock in about 0.5 s
    float keyReturnRate = 2.1f;          // back to the centre, or across it
    float padReturnRate = 6;             // the stick let go: back to the centre in about 1/6 s
    float steerSensitivity = 1;          // the player's setting: scales key, wheel and tilt steering
    float holdShiftTime = 0.3f;          // brake or gas held this long at a standstill changes direction
    float standstillSpeed = 1;           // km/h
    DriveInput external{0, 0, 0, 0, 0};  // a script; combined with the rest (gear ignored)
    DriveInput gamepad{0, 0, 0, 0, 0};   // the gamepad, like the keys; combined with the rest (gear ignored)
    float gamepadDeadZone = 0.12f;       // stick and trigger travel that counts as none

    MobileControlType controlType() const { return VehicleSettings::Shared().mobileControlType; }
    // Switches the control scheme (shared by every scene) and shows the widgets it uses.
    void SetControlType(MobileControlType type);
    // Moves the gear selector by delta and snaps it to the nearest step.
    void MoveGear(float delta);
    float gear() const { return gearSelector ? *gearSelector : gearValue; }

    // What the player asks now.
    DriveInput Read() const;
    // The steering that keys give, and the gamepad's (both shown on the on-screen wheel), -1..1.
    float keySteer() const { return keySteer_.value(); }
    float padSteer() const { return padSteer_.value(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After every widget has taken its per-frame step.
    void LateUpdate() override;

  private:
    void ApplyControlType();
    float TouchSteer() const;
    // Keys and gamepad: the hold-to-change-direction shift, and which pedal moves the car.
    void HoldShift(float forwardPedal, float backPedal, float dt);
    // The game controllers' state from the input into `gamepad`, and their shoulder shifts.
    void ReadGamepad(Input& input);

    DriveInput output_{0, 0, 0, 0, 1};
    float keyGas_ = 0;
    SteeringRamp keySteer_, padSteer_;
    float holdTime_ = 0;
    bool padShiftUp_ = false, padShiftDown_ = false;
    MobileControlType applied_ = MobileControlType::SteeringWheel;
    bool appliedOnce_ = false;
};

}  // namespace lw
