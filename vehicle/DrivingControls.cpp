/*
 * Merges touch widgets, keyboard, gamepad and `external` into one DriveInput per frame. LateUpdate
 * does the merging and Read hands out the result with the gear as it stands at that moment. Pedals
 * take the strongest source, while steering adds the sources up. The gear selector is shared
 * state: keys, shoulder buttons and a held pedal all write it, and it in turn decides which key or
 * trigger means gas, so shifts are handled before the pedals are assigned.
 */
#include "vehicle/DrivingControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlButton.h"
#include "vehicle/Gearbox.h"
#include "vehicle/SteeringWheel.h"

namespace lw {

namespace {

InstanceSlot<DrivingControls>& Slot() {
    static InstanceSlot<DrivingControls> slot;
    return slot;
}

float InputOf(const ControlButton* button) {
    return button && button->isActiveAndEnabled() ? Clamp01(button->input) : 0.0f;
}

void Show(Component* widget, bool on) {
    if (widget) widget->gameObject().SetActive(on);
}

}  // namespace

DrivingControls* DrivingControls::Instance() {
    return Slot().Get();
}

void DrivingControls::Awake() {
    Slot().Set(this);
}

void DrivingControls::OnEnable() {
    ApplyControlType();
}

// Drops the ramps as well as the output, so steering or gas held when the controls vanish is not
// still there when they return. The gear is kept.
void DrivingControls::OnDisable() {
    keyGas_ = holdTime_ = 0;
    keySteer_.Reset();
    padSteer_.Reset();
    output_ = DriveInput{0, 0, 0, 0, gear()};
}

void DrivingControls::SetControlType(MobileControlType type) {
    VehicleSettings::Shared().mobileControlType = type;
    ApplyControlType();
}

// Remembers the type it applied, which lets LateUpdate notice when the shared setting is changed
// elsewhere.
void DrivingControls::ApplyControlType() {
    MobileControlType type = controlType();
    Show(steeringWheel, type == MobileControlType::SteeringWheel);
    Show(leftButton, type == MobileControlType::TouchButtons);
    Show(rightButton, type == MobileControlType::TouchButtons);
    applied_ = type;
    appliedOnce_ = true;
}

void DrivingControls::MoveGear(float delta) {
    if (!gearSelector) return;
    float v = Clamp01(*gearSelector + delta);
    // Snaps to whole steps: with a step of 0.5, moving 0.3 by 0.5 gives 0.8, which rounds to 1. A
    // step of 0 skips this and avoids the division.
    if (gearStep > 0) v = Clamp01(std::round(v / gearStep) * gearStep);
    *gearSelector = v;
}

float DrivingControls::TouchSteer() const {
    switch (controlType()) {
        case MobileControlType::SteeringWheel:
            return steeringWheel && steeringWheel->isActiveAndEnabled()
                       ? Clamp(steeringWheel->steer() * steerSensitivity, -1, 1)
                       : 0.0f;
        case MobileControlType::TouchButtons:
            return InputOf(rightButton) - InputOf(leftButton);
        case MobileControlType::Tilt: {
            float t = engine().input.tilt;
            if (std::fabs(t) <= tiltDeadZone) return 0.0f;
            // Subtracting the dead zone makes steering start from zero at its edge instead of
            // jumping. With a dead zone of 0.1, a tilt of -0.3 counts as -0.2 before the
            // sensitivities.
            return Clamp((t - std::copysign(tiltDeadZone, t)) * tiltSensitivity * steerSensitivity, -1, 1);
        }
    }
    return 0.0f;
}

// Takes the pedals by direction, before gas and brake are swapped for reverse. Only keys and
// gamepad feed it; the on-screen pedals do not shift this way.
void DrivingControls::HoldShift(float forwardPedal, float backPedal, float dt) {
    CarController* car = CarController::ActivePlayer();
    GearMode mode = GearModeFor(gear());
    bool still = car && car->speed() <= standstillSpeed;
    // In drive the back pedal is the brake, in reverse the forward one is: held at a standstill, it turns
    // the car round.
    bool holding = still && ((mode == GearMode::Drive && backPedal > 0.5f && forwardPedal <= 0.05f) ||
                             (mode == GearMode::Reverse && forwardPedal > 0.5f && backPedal <= 0.05f));
    // A single frame that fails the test, or having no active car, starts the count again.
    holdTime_ = holding ? holdTime_ + dt : 0.0f;
    if (holdTime_ < holdShiftTime || !gearSelector) return;
    *gearSelector = mode == GearMode::Drive ? 0.0f : 1.0f;
    // After the shift the same held pedal is the gas of the new mode, so it cannot shift straight
    // back.
    holdTime_ = 0;
}

void DrivingControls::ReadGamepad(Input& input) {
    const GamepadState& pad = input.gamepad;
    if (!pad.connected) {
        gamepad = DriveInput{0, 0, 0, 0, 0};
        padShiftUp_ = padShiftDown_ = false;
        return;
    }
    // Values beyond the dead zone pass unscaled: with a zone of 0.1, 0.09 becomes 0 but 0.11 stays
    // 0.11.
    auto dead = [this](float v) { return std::fabs(v) < gamepadDeadZone ? 0.0f : v; };
    gamepad = {dead(pad.rightTrigger), dead(pad.leftTrigger), Clamp(dead(pad.leftX), -1, 1),
               pad.south ? 1.0f : 0.0f, 0};
    // Comparing with the last frame gives one shift per press, however long the button is held.
    if (pad.rightShoulder && !padShiftUp_) MoveGear(gearStep);
    if (pad.leftShoulder && !padShiftDown_) MoveGear(-gearStep);
    padShiftUp_ = pad.rightShoulder;
    padShiftDown_ = pad.leftShoulder;
    input.gamepadDrives = true;  // the platform stops turning the stick into arrow keys
}

void DrivingControls::LateUpdate() {
    if (!appliedOnce_ || controlType() != applied_) ApplyControlType();
    ReadGamepad(engine().input);
    const Input& in = engine().input;
    float dt = engine().time.unscaledDeltaTime;
    bool upKey = false, downKey = false, handKey = false;
    float steerTarget = 0;
    if (keyboard) {
        upKey = in.GetKey(Key::Up) || in.GetKey(Key::W);
        downKey = in.GetKey(Key::Down) || in.GetKey(Key::S);
        handKey = in.GetKey(Key::Space);
        // Opposite keys held together cancel to 0.
        steerTarget = static_cast<float>((in.GetKey(Key::Right) || in.GetKey(Key::D)) -
                                         (in.GetKey(Key::Left) || in.GetKey(Key::A)));
        if (gearSelector) {
            if (in.GetKeyDown(Key::R)) *gearSelector = 0.0f;
            if (in.GetKeyDown(Key::N)) *gearSelector = 0.5f;
            if (in.GetKeyDown(Key::E)) *gearSelector = 1.0f;
        }
    }
    float forwardPedal = std::max(upKey ? 1.0f : 0.0f, Clamp01(gamepad.gas));
    float backPedal = std::max(downKey ? 1.0f : 0.0f, Clamp01(gamepad.brake));
    HoldShift(forwardPedal, backPedal, dt);
    // Keys and gamepad drive the way the gear points: in reverse down moves the car and up brakes.
    bool reverse = GearModeFor(gear()) == GearMode::Reverse;
    // In reverse the two triggers trade roles, as the keys do below.
    float padGas = Clamp01(reverse ? gamepad.brake : gamepad.gas);
    float padBrake = Clamp01(reverse ? gamepad.gas : gamepad.brake);
    bool gasKey = reverse ? downKey : upKey;
    bool brakeKey = reverse ? upKey : downKey;

    // The floor keeps the key and stick ramps moving even when the sensitivity is set to 0.
    float sensitivity = std::max(0.1f, steerSensitivity);
    // Key gas builds up gradually but drops to 0 on release, whereas the brake key acts in full at
    // once.
    keyGas_ = gasKey ? std::min(1.0f, keyGas_ + keyGasRate * dt) : 0.0f;
    keySteer_.outRate = keySteerRate * sensitivity;
    keySteer_.returnRate = keyReturnRate * sensitivity;
    float keySteer = keySteer_.Step(steerTarget, dt);
    // The stick aims the steering at its deflection (scaled like the wheel's) and the ramp follows it.
    padSteer_.outRate = keySteerRate * sensitivity;
    padSteer_.returnRate = padReturnRate;
    float padSteer = padSteer_.Step(gamepad.steer * sensitivity, dt);

    // Taking the maximum means two half-pressed sources give half gas, not full.
    output_.gas = std::max({InputOf(gasButton), keyGas_, Clamp01(external.gas), padGas});
    output_.brake =
        std::max({InputOf(brakeButton), brakeKey ? 1.0f : 0.0f, Clamp01(external.brake), padBrake});
    output_.handbrake = std::max({InputOf(handbrakeButton), handKey ? 1.0f : 0.0f,
                                  Clamp01(external.handbrake), Clamp01(gamepad.handbrake)});
    // Steering sources add, so keys can correct a touch input: 0.8 from touch and -0.5 from keys
    // gives 0.3.
    output_.steer = Clamp(TouchSteer() + keySteer + external.steer + padSteer, -1, 1);
    // The on-screen wheel mirrors keys and stick only while nobody holds it, so it does not fight
    // the player's finger.
    if (steeringWheel && !steeringWheel->held()) steeringWheel->ShowSteer(Clamp(keySteer + padSteer, -1, 1));
}

// Reads the gear afresh, so a selector moved since the last LateUpdate counts at once.
DriveInput DrivingControls::Read() const {
    if (!isActiveAndEnabled()) return DriveInput{0, 0, 0, 0, gear()};
    DriveInput out = output_;
    out.gear = gear();
    return out;
}

}  // namespace lw
