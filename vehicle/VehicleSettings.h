#pragma once
// The one shared settings object of the vehicle controller. Scenes set it up when they are created
// (the parking level asks for the simulator handling and no engine start), cars read it when they start
// and every step after, and the on-screen controls follow its control type.

namespace lw {

enum class BehaviorPreset { Simulator, Drift };

// Values match the saved "ControlType": 1 steering wheel, 2 touch buttons, 3 tilt.
enum class MobileControlType { SteeringWheel = 1, TouchButtons = 2, Tilt = 3 };

struct VehicleSettings {
    BehaviorPreset behaviorPreset = BehaviorPreset::Simulator;
    // Whether a car starts its engine by itself when it starts.
    bool runEngineAtStart = true;
    // Gas starts an engine that is off (a car placed with its engine off drives as soon as the player
    // presses gas); the engine button toggles it either way.
    bool startEngineOnGas = true;
    bool noSkidMarks = false;
    MobileControlType mobileControlType = MobileControlType::SteeringWheel;

    static VehicleSettings& Shared();
    // Back to the defaults (tests, and a fresh start).
    static void ResetShared() { Shared() = VehicleSettings{}; }
};

}  // namespace lw
