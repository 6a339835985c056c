#pragma once
// Driving inputs held by the automation console ("hold steer -0.5", "hold gas 1", "gear 0"). The vehicle
// side reads this once per frame: while `active`, these values are the player's driving inputs in place of
// the on-screen controls and the keyboard.
namespace lw {

struct ConsoleDriveInput {
    bool active = false;     // a script has held an input or set the gear since the start
    float steer = 0.0f;      // -1 (full left) .. 1 (full right)
    float gas = 0.0f;        // 0 .. 1
    float brake = 0.0f;      // 0 .. 1
    float handbrake = 0.0f;  // 0 or 1
    // The gear selector's value (0..1 scroll bar, middle band neutral); applied when gearSerial changes.
    float gear = 0.5f;
    int gearSerial = 0;

    // The one instance the console writes and the vehicle reads.
    static ConsoleDriveInput& Get() {
        static ConsoleDriveInput input;
        return input;
    }
    void Reset() { *this = ConsoleDriveInput{}; }
};

}  // namespace lw
