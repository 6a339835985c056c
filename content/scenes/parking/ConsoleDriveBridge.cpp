/*
 * Copies the script's held inputs into the driving controls every frame while they are active.
 */
#include "content/scenes/parking/ConsoleDriveBridge.h"

#include "engine/core/Math.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/DrivingControls.h"

namespace lw {

void ConsoleDriveBridge::Update() {
    const ConsoleDriveInput& in = ConsoleDriveInput::Get();
    if (!controls || !in.active) return;
    controls->external = DriveInput{in.gas, in.brake, in.steer, in.handbrake, controls->gear()};
    // The serial changes with each gear command, so a command is applied once and the player can
    // move the selector afterwards.
    if (in.gearSerial != gearSerial_) {
        gearSerial_ = in.gearSerial;
        if (controls->gearSelector) *controls->gearSelector = Clamp01(in.gear);
    }
}

}  // namespace lw
