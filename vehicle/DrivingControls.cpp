#include "vehicle/DrivingControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "vehicle/ControlButton.h"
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

float Toward(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + std::copysign(step, target - value);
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

void DrivingControls::OnDisable() {
    keyGas_ = keySteer_ = 0;
    output_ = DriveInput{0, 0, 0, 0, gear()};
}

void DrivingControls::SetControlType(MobileControlType type) {
    VehicleSettings::Shared().mobileControlType = type;
    ApplyControlType();
}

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
    if (gearStep > 0) v = Clamp01(std::round(v / gearStep) * gearStep);
    *gearSelector = v;
}

float DrivingControls::TouchSteer() const {
    switch (controlType()) {
        case MobileControlType::SteeringWheel:
            return steeringWheel && steeringWheel->isActiveAndEnabled() ? steeringWheel->steer() : 0.0f;
        case MobileControlType::TouchButtons:
            return InputOf(rightButton) - InputOf(leftButton);
        case MobileControlType::Tilt: {
            float t = engine().input.tilt;
            if (std::fabs(t) <= tiltDeadZone) return 0.0f;
            return Clamp((t - std::copysign(tiltDeadZone, t)) * tiltSensitivity, -1, 1);
        }
    }
    return 0.0f;
}

void DrivingControls::LateUpdate() {
    if (!appliedOnce_ || controlType() != applied_) ApplyControlType();
    const Input& in = engine().input;
    float dt = engine().time.unscaledDeltaTime;
    bool gasKey = false, brakeKey = false, handKey = false;
    float steerTarget = 0;
    if (keyboard) {
        gasKey = in.GetKey(Key::Up) || in.GetKey(Key::W);
        brakeKey = in.GetKey(Key::Down) || in.GetKey(Key::S);
        handKey = in.GetKey(Key::Space);
        steerTarget = static_cast<float>((in.GetKey(Key::Right) || in.GetKey(Key::D)) -
                                         (in.GetKey(Key::Left) || in.GetKey(Key::A)));
        if (in.GetKeyDown(Key::R) || in.GetKeyDown(Key::E)) MoveGear(gearStep);
        if (in.GetKeyDown(Key::F) || in.GetKeyDown(Key::Q)) MoveGear(-gearStep);
    }
    keyGas_ = gasKey ? std::min(1.0f, keyGas_ + keyGasRate * dt) : 0.0f;
    bool returning = steerTarget == 0 || steerTarget * keySteer_ < 0;
    keySteer_ = Toward(keySteer_, steerTarget, (returning ? keyReturnRate : keySteerRate) * dt);

    output_.gas = std::max({InputOf(gasButton), keyGas_, Clamp01(external.gas)});
    output_.brake = std::max({InputOf(brakeButton), brakeKey ? 1.0f : 0.0f, Clamp01(external.brake)});
    output_.handbrake =
        std::max({InputOf(handbrakeButton), handKey ? 1.0f : 0.0f, Clamp01(external.handbrake)});
    output_.steer = Clamp(TouchSteer() + keySteer_ + external.steer, -1, 1);
}

DriveInput DrivingControls::Read() const {
    if (!isActiveAndEnabled()) return DriveInput{0, 0, 0, 0, gear()};
    DriveInput out = output_;
    out.gear = gear();
    return out;
}

}  // namespace lw
