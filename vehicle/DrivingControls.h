#pragma once
// The on-screen driving controls: a component on the controls' canvas object, which the game's screens
// hide and show. It gathers the pedals, the steering (wheel, left/right buttons or tilt, by the shared
// control type), the handbrake and the gear selector into one DriveInput for the active player car.
// Desktop keys feed the same input: arrows or WASD steer and drive (up gas, down brake), space is the
// handbrake, R/E move the gear selector towards drive and F/Q towards reverse. A gamepad writes
// `external` each frame. Hidden controls give no input (the gear selector keeps its place).
#include "engine/core/Component.h"
#include "vehicle/DriveInput.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

class ControlButton;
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
    float keySteerRate = 5;              // key steering travel per second
    float keyReturnRate = 8;             // back to the centre, or across it
    DriveInput external{0, 0, 0, 0, 0};  // gamepad; combined with the rest (gear ignored)

    MobileControlType controlType() const { return VehicleSettings::Shared().mobileControlType; }
    // Switches the control scheme (shared by every scene) and shows the widgets it uses.
    void SetControlType(MobileControlType type);
    // Moves the gear selector by delta and snaps it to the nearest step.
    void MoveGear(float delta);
    float gear() const { return gearSelector ? *gearSelector : gearValue; }

    // What the player asks now.
    DriveInput Read() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After every widget has taken its per-frame step.
    void LateUpdate() override;

  private:
    void ApplyControlType();
    float TouchSteer() const;

    DriveInput output_{0, 0, 0, 0, 1};
    float keyGas_ = 0, keySteer_ = 0;
    MobileControlType applied_ = MobileControlType::SteeringWheel;
    bool appliedOnce_ = false;
};

}  // namespace lw
